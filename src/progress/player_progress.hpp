#pragma once
// The player's persistent record, kept in "playerProgress.sav".
#include <cstdint>
#include <memory>
#include <optional>

#include "progress/basic_progress.hpp"
#include "progress/progress_format.hpp"

class PlayerProgress : public BasicProgress<PlayerProgress>, public ProgressFields {
  public:
    // The program's format version; files carry their own in `version`.
    static constexpr std::int32_t SAVE_VERSION = CURRENT_SAVE_VERSION;

    // Defaults, with saveDateTime at the local time of construction.
    PlayerProgress();
    // A record with the fields read from a file.
    explicit PlayerProgress(const ProgressFields& stored) : ProgressFields(stored) {}

    // What the file held when this record was read from it (never written): a save adds
    // what was earned since to what the file holds then, so another game's gains stay.
    std::optional<ProgressFields> onDisk;

    // The record of the running application; Load replaces it.
    static std::unique_ptr<PlayerProgress>& currentPlayerProgress();

    // Only ever raises the highest count of completed orders.
    void setHighestOrder(std::int64_t l);

    std::unique_ptr<PlayerProgress> FromByteArray(std::span<const std::uint8_t> array) override;
    std::vector<std::uint8_t> ToByteArray() override;
    void verifyData() override;
    void upgradeData() override;
};

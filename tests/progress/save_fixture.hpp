#pragma once
// A fixed clock and zone, a temp data folder, a world and a log capture for save-file tests.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/world.hpp"
#include "progress/local_clock.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"
#include "support/scoped_env.hpp"

namespace savetest {

// 2024-05-17 07:30:15.1234567 UTC, which is 09:30:15.1234567 in the zone below.
inline std::chrono::system_clock::time_point fixedTime(std::chrono::seconds later = {}) {
    using namespace std::chrono;
    return system_clock::time_point{seconds{1715931015} + later + nanoseconds{123456700}};
}
inline constexpr const char* FIXED_ZONE = "<+02>-2";  // two hours ahead of UTC, no DST
// The local ticks of fixedTime() in FIXED_ZONE, with kind local.
inline constexpr std::int64_t FIXED_LOCAL_TICKS = 638515350151234567;

using testing_support::ScopedEnv;

// The C library reads TZ again only on tzset.
class ScopedZone {
  public:
    explicit ScopedZone(const char* zone) {
        env_.emplace("TZ", zone);
        ::tzset();
    }
    ~ScopedZone() {
        env_.reset();
        ::tzset();
    }

  private:
    std::optional<ScopedEnv> env_;
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class SaveFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::setQuiet(true);
        setClock(fixedTime());
        folder_ = temp_.path();
        engine::setDataFolder(std::make_unique<engine::TestDataFolder>(folder_));
        PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
        SaveLoad::isSaving = false;
    }
    void TearDown() override {
        PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
        SaveLoad::fileOps = &saveFile::FileOps::system();
        SaveLoad::isSaving = false;
        engine::setDataFolder(nullptr);
        localClock::set(nullptr);
        engine::log::setQuiet(false);
    }

    void setClock(std::chrono::system_clock::time_point t) {
        localClock::set([t] { return t; });
    }
    std::filesystem::path savePath() const { return folder_ / "playerProgress.sav"; }
    // Temporaries of the save file left in the folder (there should be none after a write).
    std::vector<std::string> temporaries() const {
        std::vector<std::string> found;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
            if (saveFile::ReplacingWriter::isTemporaryFor(savePath(), it->path().filename().string()))
                found.push_back(it->path().filename().string());
        return found;
    }
    PlayerProgress& current() { return *PlayerProgress::currentPlayerProgress(); }

    ScopedZone zone_{FIXED_ZONE};
    engine::World world_;
    engine::log::Capture log_;
    engine::TestDataFolder temp_;  // outlives the service pointing at it
    std::filesystem::path folder_;
};

}  // namespace savetest

/*
 * Holds the one progress record the program works on, and turns records into bytes and back
 * through progressFormat. The record is replaced by assigning to the pointer currentPlayerProgress
 * hands out. After a load, upgradeData runs before verifyData.
 */
#include "shell/player_progress.hpp"

#include "engine/core/log.hpp"
#include "shell/local_clock.hpp"

PlayerProgress::PlayerProgress() {
    saveDateTime = localClock::now();
}

// Gives the owning pointer by reference so that a caller can swap in another record; references to
// the old record are dead after that.
std::unique_ptr<PlayerProgress>& PlayerProgress::currentPlayerProgress() {
    static std::unique_ptr<PlayerProgress> current = std::make_unique<PlayerProgress>();
    return current;
}

// Keeps a maximum: with 5 stored, 3 is ignored and 8 replaces it.
void PlayerProgress::setHighestOrder(std::int64_t l) {
    if (l > highestOrder) highestOrder = l;
}

std::unique_ptr<PlayerProgress> PlayerProgress::FromByteArray(std::span<const std::uint8_t> array) {
    if (array.empty()) {
        engine::log::warn("Serialization of zero sized array!");
        return nullptr;
    }
    auto decoded = progressFormat::decode(array);
    switch (decoded.status) {
        case nrbf::ReadResult::Status::NoObject:
            return nullptr;
        case nrbf::ReadResult::Status::Damaged:
            engine::log::error("Error when reading stream: {0}", decoded.error);
            return nullptr;
        case nrbf::ReadResult::Status::Object:
            break;
    }
    return std::make_unique<PlayerProgress>(decoded.fields);
}

std::vector<std::uint8_t> PlayerProgress::ToByteArray() {
    return progressFormat::encode(*this);
}

void PlayerProgress::verifyData() {
    // Nothing to check yet: every stored value is valid for its type.
}

// A version above SAVE_VERSION is kept, not lowered.
void PlayerProgress::upgradeData() {
    if (version < SAVE_VERSION) version = SAVE_VERSION;
}

/*
 * Holds the record the running application uses and keeps its values in range. Conversion to and
 * from bytes is left to progressFormat, while verifyData and upgradeData correct the record in
 * place. Loading code runs those two after it has installed a record.
 */
#include "progress/player_progress.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"
#include "progress/local_clock.hpp"

PlayerProgress::PlayerProgress() {
    saveDateTime = localClock::now();
}

std::unique_ptr<PlayerProgress>& PlayerProgress::currentPlayerProgress() {
    // Built with defaults on the first call. Callers get the owning pointer itself, so assigning
    // to it destroys the old record and leaves references to that one dangling.
    static std::unique_ptr<PlayerProgress> current = std::make_unique<PlayerProgress>();
    return current;
}

void PlayerProgress::setHighestOrder(std::int64_t l) {
    if (l > highestOrder) highestOrder = l;
}

// Returns a new record and leaves this one alone; null covers empty, objectless and damaged input.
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
    // A game counts orders in 32 bits and never spends more stones than it has.
    const ProgressFields before = *this;
    magicStone = std::max<std::int64_t>(magicStone, 0);
    // For example, -5 becomes 0 and 3000000000 becomes 2147483647.
    highestOrder = std::clamp<std::int64_t>(highestOrder, 0, std::numeric_limits<std::int32_t>::max());
    if (before == *this) return;
    engine::log::warn("Player progress held impossible values (magic stones {0}, best {1}); now {2} and {3}",
                      before.magicStone, before.highestOrder, magicStone, highestOrder);
}

void PlayerProgress::upgradeData() {
    // Only raises the number: 9999 becomes 10000, but a file from a newer program keeps its higher
    // version.
    if (version < SAVE_VERSION) version = SAVE_VERSION;
}

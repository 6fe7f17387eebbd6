#pragma once
// What a finished game leaves behind: the best count of completed orders is raised, the
// game's magic stones are added to the player's, and the record is saved at once.
#include <cstdint>

#include "engine/core/signal.hpp"

namespace engine {
class World;
}

namespace game_result {

struct Outcome {
    std::int64_t completedOrders = 0;
    std::int64_t stonesEarned = 0;
    std::int64_t best = 0;         // highest count of completed orders, this game included
    std::int64_t stonesOwned = 0;  // after this game's were added
    bool newBest = false;          // this game beat the best before it
};

// Records the world's game in the player's progress and saves it (a failure is one log line).
Outcome record(engine::World& world, std::int64_t completedOrders, std::int64_t stonesEarned);
// The same for a game the program ends in the middle of (window closed, quit, a signal,
// the end of a timed run): what it earned so far is kept; one save-chatter log line.
Outcome keepUnfinished(engine::World& world, std::int64_t completedOrders, std::int64_t stonesEarned);
// The game recorded last in that world (a new world has none yet).
const Outcome& last(engine::World& world);
// Each finished game's outcome, once recorded (a replay's recording ends with it); an
// unfinished game kept as the program ends is not one.
engine::Signal<const Outcome&>& recorded(engine::World& world);

}  // namespace game_result

#pragma once
// What a run does with replays: records its games (the first into --record's file, every one
// as the data folder's last game, a new best as its best game) and plays one back (--replay,
// the menu's "Watch best game"). A replay covers one game, from the "Game" scene's load to
// the result; the session stamps inputs by steps since that load.
#include <optional>
#include <string>

#include "replay/replay_file.hpp"

namespace engine {
class World;
}

namespace replay {

struct Plan {
    std::string recordFile;        // the run's first game is written here
    std::optional<Replay> watch;   // played back in the run's first game
    bool keepGames = true;         // last and best game into the data folder
    bool quitAtEnd = false;        // the run ends with the played-back game
};

// For the worlds made from now on (set before the app starts).
void setPlan(Plan plan);

// How the game played back last in this process went.
struct Playback {
    bool ended = false;       // the game reached its result
    bool reproduced = false;  // ...the one the replay recorded
    std::string difference;   // what differs, when it did not
    Result result;            // what the game came to
};
const Playback& lastPlayback();

// Plays `replay` in the running world at its next load of the "Game" scene (the menu then
// switches to it).
void watchNext(engine::World& world, Replay replay);

}  // namespace replay

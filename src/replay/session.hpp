#pragma once
// What a run does with replays: records its games (the first into --record's file, every one
// as the data folder's last game, a new best as its best game) and plays one back (--replay,
// the menu's "Watch best game"). A replay covers one game, from the "Game" scene's load to
// the result; the session stamps inputs by steps since that load.
#include <memory>
#include <optional>
#include <string>

#include "replay/replay_file.hpp"

namespace engine {
class App;
class World;
}

namespace replay {

// How a game played back went.
struct Playback {
    bool ended = false;       // the game reached its result
    bool reproduced = false;  // ...the one the replay recorded
    std::string difference;   // what differs, when it did not
    Result result;            // what the game came to
};

struct Plan {
    std::string recordFile;        // the run's first game is written here
    std::optional<Replay> watch;   // played back in the run's first game
    bool keepGames = true;         // last and best game into the data folder
    bool quitAtEnd = false;        // the run ends with the played-back game
    // Where the world tells how its played-back games went; the caller keeps it to read
    // once the run is over. Empty: the world keeps its own.
    std::shared_ptr<Playback> outcome;
};

// The app's world runs by this plan (call before the app starts); without one, a world
// keeps its games and plays none back.
void usePlan(engine::App& app, Plan plan);

// How the game played back last in this world went.
const Playback& lastPlayback(engine::World& world);

// Plays `replay` in the running world at its next load of the "Game" scene (the menu then
// switches to it).
void watchNext(engine::World& world, Replay replay);

}  // namespace replay

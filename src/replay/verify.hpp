#pragma once
// Proving a replay: its game is played again headless, in this process, from nothing but the
// replay, and its result compared with the one it recorded.
//
// Not thread-safe: the game runs on process-wide state (the random generator, the player's
// progress, the current world), so one verification runs at a time in a process. A server
// verifying several at once runs them in child processes, each one after another.
// It neither reads nor writes the player's save or anything else in the data folder.
#include <cstdint>
#include <string>

#include "replay/replay_file.hpp"

namespace replay {

struct Limits {
    std::uint64_t maxSteps = kLongestGameSteps;
    double maxSeconds = 30;                     // of the verifier's own time
};

// Where a verification's CPU time went (seconds of this process, all its threads).
struct Cost {
    double start = 0;   // the world built, its services set up, the game's scene loaded
    double steps = 0;   // the game played from its inputs
    double finish = 0;  // the run's endings and the world taken down
};

struct Verdict {
    bool ok = false;      // the game reproduced the recorded result
    std::string reason;   // one line, when not ok
    Result result;        // what the game came to (when it came to an end)
    Cost cost;
};

// A verification plays the game unheard (no sound service at all) unless asked to play it
// with its sound, which gives the same verdict: the sound decides nothing.
enum class Sound { Off, On };

Verdict Verify(const Replay& replay, const Limits& limits = {}, Sound sound = Sound::Off);

}  // namespace replay

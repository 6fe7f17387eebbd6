#pragma once
// Proving a replay: its game is played again headless, in this process, from nothing but the
// replay, and its result compared with the one it recorded.
//
// Not thread-safe: the game runs on process-wide state (the random generator, the player's
// progress, the current world), so one verification runs at a time in a process. A server
// verifying several at once runs them in child processes (or one after another).
// It neither reads nor writes the player's save or anything else in the data folder.
#include <cstdint>
#include <string>

#include "replay/replay_file.hpp"

namespace replay {

struct Limits {
    std::uint64_t maxSteps = kLongestGameSteps;
    double maxSeconds = 30;                     // of the verifier's own time
};

struct Verdict {
    bool ok = false;      // the game reproduced the recorded result
    std::string reason;   // one line, when not ok
    Result result;        // what the game came to (when it came to an end)
};

Verdict Verify(const Replay& replay, const Limits& limits = {});

}  // namespace replay

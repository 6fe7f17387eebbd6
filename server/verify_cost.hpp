#pragma once
// Where verifying's CPU time goes, as the verify children measure it (seconds).
#include <cstdint>

namespace server {

struct VerifyCost {
    double processStart = 0;  // a child's own start (the program, its libraries) before its first replay
    double read = 0;          // replays read and checked
    double gameStart = 0;     // the game's world built and its scene loaded
    double steps = 0;         // the games played from their inputs
    double finish = 0;        // the games' worlds taken down

    VerifyCost& operator+=(const VerifyCost& o) {
        processStart += o.processStart;
        read += o.read;
        gameStart += o.gameStart;
        steps += o.steps;
        finish += o.finish;
        return *this;
    }
};

// What verifying has cost a process so far, its children's whole CPU time included.
struct VerifyTotals {
    std::uint64_t verifications = 0;
    std::uint64_t childrenStarted = 0;
    double cpuSeconds = 0;
    long peakKb = 0;  // the largest one child grew to
    VerifyCost cost;
};

}  // namespace server

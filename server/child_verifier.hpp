#pragma once
// Verifies replays in child processes of this same program (`--verify-child`), because the
// game keeps its state in process-wide objects and plays one game at a time. A child loads
// the game once and re-plays one replay after another; one that crashes, overruns its CPU
// or wall-clock limit or answers out of turn is killed, and the next replay gets a new one.
// At most `keepWarm` idle children are kept (one per verify thread).
#include "verdict.hpp"
#include "warm_child.hpp"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace server {

class ChildVerifier : public Verifier {
public:
    ChildVerifier(std::string program, VerifyLimits limits, int keepWarm = 1);
    Verdict verify(const std::string& replay) override;
    VerifyTotals totals() const override;

    // A child serves this many replays, then makes way for a new one (whatever a game
    // leaves behind in memory stays bounded).
    static constexpr int kReplaysPerChild = 256;

private:
    std::unique_ptr<WarmChild> take();
    void keep(std::unique_ptr<WarmChild> child, long peakKb);
    Verdict ended(WarmChild& child, bool timedOut, bool killNow);

    std::vector<std::string> argv_;
    VerifyLimits limits_;
    size_t keepWarm_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<WarmChild>> idle_;
    VerifyTotals totals_;
};

// How a child that gave no answer ended, as a verdict (exit status as from waitpid).
Verdict VerdictFromExit(int status, bool killedByUs);

}  // namespace server

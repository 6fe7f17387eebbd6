#pragma once
// One verify child kept running between replays: `brewmire-server --verify-child` started
// once with its limits, asked one request at a time over its stdin and stdout, killed and
// reaped when it misbehaves or is done with. It dies with the thread that started it.
#include "verdict.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace server {

class WarmChild {
public:
    using Clock = std::chrono::steady_clock;

    // Null when no child could be started (no pipe, no process).
    static std::unique_ptr<WarmChild> start(const std::vector<std::string>& argv, const VerifyLimits& limits);
    ~WarmChild();
    WarmChild(const WarmChild&) = delete;
    WarmChild& operator=(const WarmChild&) = delete;

    struct Reply {
        bool answered = false;  // one line came back (in `line`, without its newline)
        bool timedOut = false;  // the deadline passed first
        std::string line;
    };
    // Sends `request` and reads one line back, both before `deadline`.
    Reply ask(const std::string& request, Clock::time_point deadline);

    struct Exit {
        int status = 0;         // as from waitpid
        bool killedByUs = false;
        double cpuSeconds = 0;  // the child's whole life
        long peakKb = 0;
    };
    // Waits for the child to end until `deadline`, then kills it (as it does at once with
    // `now`); reaps it and says how it ended. The child is gone afterwards.
    Exit end(Clock::time_point deadline, bool now = false);

    // Waiting for its next request, as a child between replays should: not gone, and with
    // nothing to say.
    bool waiting() const;

    pid_t pid() const { return pid_; }
    std::uint64_t asked = 0;  // requests sent so far
    double cpuSeen = 0;    // CPU seconds already counted for it

private:
    WarmChild(pid_t pid, int in, int out) : pid_(pid), in_(in), out_(out) {}
    void closeFds();

    pid_t pid_;
    int in_, out_;  // its stdin (a socket) and its stdout (a pipe)
    bool reaped_ = false;
};

}  // namespace server

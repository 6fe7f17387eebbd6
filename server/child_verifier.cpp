#include "child_verifier.hpp"

#include "child_answer.hpp"
#include "submission_check.hpp"

#include <algorithm>
#include <csignal>
#include <sys/wait.h>

namespace server {
namespace {

constexpr const char* kTooLong = "the replay ran too long to verify";
constexpr const char* kStopped = "the game stopped while re-playing this replay";

}  // namespace

ChildVerifier::ChildVerifier(std::string program, VerifyLimits limits, int keepWarm)
    : argv_{std::move(program), "--verify-child", "--max-steps", std::to_string(limits.maxSteps), "--max-seconds",
            std::to_string(limits.maxCpuSeconds)},
      limits_(limits),
      keepWarm_(static_cast<size_t>(std::max(1, keepWarm))) {}

std::unique_ptr<WarmChild> ChildVerifier::take() {
    while (true) {
        std::unique_ptr<WarmChild> child;
        {
            std::lock_guard lock(mutex_);
            if (idle_.empty()) break;
            child = std::move(idle_.back());
            idle_.pop_back();
        }
        // One that died while it waited (killed from outside) is not this replay's fault.
        if (child->waiting()) return child;
    }
    auto child = WarmChild::start(argv_, limits_);
    if (child) {
        std::lock_guard lock(mutex_);
        totals_.childrenStarted++;
    }
    return child;
}

void ChildVerifier::keep(std::unique_ptr<WarmChild> child, long peakKb) {
    const bool worn = child->asked >= kReplaysPerChild || peakKb * 1024 > limits_.maxMemoryBytes / 2;
    std::lock_guard lock(mutex_);
    if (!worn && idle_.size() < keepWarm_) idle_.push_back(std::move(child));
    else child.reset();
}

Verdict ChildVerifier::verify(const std::string& replay) {
    if (replay.size() > kMaxReplayBytes) return Verdict::rejected("a replay is at most 1 MB");
    auto child = take();
    if (!child) return Verdict::unavailable("could not start the verifier");
    // Wall-clock backstop: the CPU limit is the real cut-off, this catches a child that waits.
    const auto deadline = WarmChild::Clock::now() + std::chrono::duration_cast<WarmChild::Clock::duration>(
                                                         std::chrono::duration<double>(limits_.maxCpuSeconds * 3 + 2));
    const std::uint64_t number = ++child->asked;
    const WarmChild::Reply reply = child->ask(RequestFor(number, replay), deadline);
    const auto answer = reply.answered ? ParseAnswer(reply.line) : std::nullopt;
    // Silence may be a child on its way out (its exit says why); a wrong answer is not.
    if (!answer) return ended(*child, reply.timedOut, reply.timedOut || !reply.line.empty());
    // An answer to another request proves nothing about this one.
    if (answer->request != number) {
        ended(*child, false, true);
        return Verdict::unavailable("the verifier answered out of turn");
    }
    {
        std::lock_guard lock(mutex_);
        totals_.verifications++;
        totals_.cpuSeconds += std::max(0.0, answer->cpuSeconds - child->cpuSeen);
        totals_.peakKb = std::max(totals_.peakKb, answer->peakKb);
        totals_.cost += answer->cost;
    }
    child->cpuSeen = answer->cpuSeconds;
    keep(std::move(child), answer->peakKb);
    return answer->verdict;
}

// The child said nothing we can use: it is ended (killed if it still runs) and never asked again.
Verdict ChildVerifier::ended(WarmChild& child, bool timedOut, bool killNow) {
    const auto grace = WarmChild::Clock::now() + std::chrono::seconds(1);
    const WarmChild::Exit exit = child.end(grace, killNow);
    {
        std::lock_guard lock(mutex_);
        totals_.verifications++;
        totals_.cpuSeconds += std::max(0.0, exit.cpuSeconds - child.cpuSeen);
        totals_.peakKb = std::max(totals_.peakKb, exit.peakKb);
    }
    if (timedOut) return Verdict::rejected(kTooLong);
    return VerdictFromExit(exit.status, exit.killedByUs);
}

VerifyTotals ChildVerifier::totals() const {
    std::lock_guard lock(mutex_);
    return totals_;
}

Verdict VerdictFromExit(int status, bool killedByUs) {
    // Still running after it closed its output, or talking out of turn.
    if (killedByUs) return Verdict::rejected(kStopped);
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        if (sig == SIGXCPU) return Verdict::rejected(kTooLong);
        // Killed by someone else (an operator, the out-of-memory killer): nothing was proved.
        if (sig == SIGKILL) return Verdict::unavailable("the verifier was stopped");
        return Verdict::rejected(kStopped);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return Verdict::unavailable("the verifier would not start");
    return Verdict::rejected(kStopped);
}

}  // namespace server

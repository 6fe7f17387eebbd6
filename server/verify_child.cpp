/*
 * Serves verify requests from stdin until no more can be read, keeping the process alive between
 * them. For each one the CPU limit is moved on, the replay is parsed and played, and one line with
 * verdict and costs is written. CPU time is counted from the start of the process, so limits are
 * added to it and the cost of reading is a difference.
 */
#include "verify_child.hpp"

#include "child_answer.hpp"
#include "submission_check.hpp"

#include "engine/core/log.hpp"
#include "replay/replay_file.hpp"
#include "replay/verify.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

namespace server {
namespace {

rusage Usage() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u;
}

double CpuSeconds() {
    const rusage u = Usage();
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The kernel stops this child (SIGXCPU) once the next replay has had `seconds` of CPU.
void LimitCpuFromNow(double seconds) {
    rlimit cpu{};
    getrlimit(RLIMIT_CPU, &cpu);
    // RLIMIT_CPU counts whole seconds over the process's life: with 3.2 used and 10 allowed, the
    // limit becomes 14.
    cpu.rlim_cur = static_cast<rlim_t>(std::ceil(CpuSeconds() + seconds));
    // A soft limit above the hard one would make setrlimit fail and leave the old limit in force.
    if (cpu.rlim_max != RLIM_INFINITY && cpu.rlim_cur > cpu.rlim_max) cpu.rlim_cur = cpu.rlim_max;
    setrlimit(RLIMIT_CPU, &cpu);
}

ChildAnswer VerifyHere(const std::string& bytes, const VerifyLimits& limits) {
    ChildAnswer a;
    const double began = CpuSeconds();
    const auto read = replay::Read({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    a.cost.read = CpuSeconds() - began;
    if (!read.replay) return a.verdict = Verdict::rejected(read.error), a;
    replay::Limits l;
    l.maxSteps = static_cast<std::uint64_t>(limits.maxSteps);
    l.maxSeconds = limits.maxCpuSeconds;
    const replay::Verdict v = replay::Verify(*read.replay, l);
    a.cost.gameStart = v.cost.start;
    a.cost.steps = v.cost.steps;
    a.cost.finish = v.cost.finish;
    a.verdict = v.ok ? Verdict::accepted(static_cast<int>(v.result.ordersCompleted), read.replay->daily)
                     : Verdict::rejected(v.reason);
    // Set for rejected games too, so the answer can show what the re-play reached.
    if (v.result.endStep > 0) a.verdict.played = v.result.line();
    return a;
}

}  // namespace

int RunVerifyChild(const ServerOptions& options) {
    // The game runs headless here: no window, no sound device, and its log goes nowhere.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::log::setQuiet(true);
    double processStart = CpuSeconds();
    std::uint64_t number = 0;
    std::string replay;
    while (ReadRequest(stdin, kMaxReplayBytes, number, replay)) {
        LimitCpuFromNow(options.limits.maxCpuSeconds);
        ChildAnswer a = VerifyHere(replay, options.limits);
        a.request = number;
        a.cost.processStart = processStart;
        // Start-up is reported with the first answer only, so summing the answers counts it once.
        processStart = 0;
        // The total since the process began, not this replay's share; the peak memory below is
        // likewise for the whole life.
        a.cpuSeconds = CpuSeconds();
        a.peakKb = Usage().ru_maxrss;
        std::fputs(AnswerLine(a).c_str(), stdout);
        // Stdout to a pipe is buffered, so without the flush the server would wait for a line
        // still held here.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace server

#include "replay/verify.hpp"

#include <chrono>
#include <ctime>
#include <memory>

#include <fmt/format.h>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "replay/session.hpp"

namespace replay {
namespace {

constexpr std::uint64_t kStepsPerClockRead = 256;

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Adds the CPU time since the last mark to `into`.
class CpuMeter {
public:
    void add(double& into) {
        const double now = cpuSeconds();
        into += now - last_;
        last_ = now;
    }

private:
    double last_ = cpuSeconds();
};

}  // namespace

Verdict Verify(const Replay& replay, const Limits& limits, Sound sound) {
    Verdict v;
    if (replay.result.endStep > limits.maxSteps)
        return v.reason = fmt::format("the game runs {0} steps, more than the {1} allowed", replay.result.endStep,
                                      limits.maxSteps),
               v;
    CpuMeter meter;
    engine::Options o;
    o.headless = true;
    o.scene = "Game";
    o.seed = replay.seed;
    o.soundless = sound == Sound::Off;
    // One step past the recorded end tells a game that goes on from one that ended.
    o.frames = static_cast<long>(replay.result.endStep) + 2;
    auto outcome = std::make_shared<Playback>();
    auto app = std::make_unique<engine::App>(o);
    usePlan(*app, Plan{{}, replay, false, true, outcome});
    const auto began = std::chrono::steady_clock::now();
    const bool started = app->start();
    meter.add(v.cost.start);
    bool inTime = true;
    // The clock is read once in so many steps: a cut-off of seconds can be a few ms late.
    for (std::uint64_t step = 1; started && inTime && app->tick(); ++step) {
        if (step % kStepsPerClockRead) continue;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
        inTime = spent.count() <= limits.maxSeconds;
    }
    meter.add(v.cost.steps);
    if (started) app->finish();
    app.reset();
    meter.add(v.cost.finish);
    if (!inTime) return v.reason = fmt::format("it took longer than {0:g} s to verify", limits.maxSeconds), v;
    const Playback& pb = *outcome;
    v.result = pb.result;
    if (!started) return v.reason = "the game could not start", v;
    v.ok = pb.ended && pb.reproduced;
    if (!v.ok) v.reason = pb.difference.empty() ? "the game did not come to its end" : pb.difference;
    return v;
}

}  // namespace replay

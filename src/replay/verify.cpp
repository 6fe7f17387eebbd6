#include "replay/verify.hpp"

#include <chrono>

#include <fmt/format.h>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "replay/session.hpp"

namespace replay {

Verdict Verify(const Replay& replay, const Limits& limits) {
    Verdict v;
    if (replay.result.endStep > limits.maxSteps)
        return v.reason = fmt::format("the game runs {0} steps, more than the {1} allowed", replay.result.endStep,
                                      limits.maxSteps),
               v;
    engine::Options o;
    o.headless = true;
    o.scene = "Game";
    o.seed = replay.seed;
    // One step past the recorded end tells a game that goes on from one that ended.
    o.frames = static_cast<long>(replay.result.endStep) + 2;
    setPlan(Plan{{}, replay, false, true});
    engine::App app(o);
    const auto began = std::chrono::steady_clock::now();
    bool started = app.start();
    while (started && app.tick()) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
        if (spent.count() > limits.maxSeconds) {
            app.finish();
            return v.reason = fmt::format("it took longer than {0:g} s to verify", limits.maxSeconds), v;
        }
    }
    if (started) app.finish();
    const Playback& pb = lastPlayback();
    v.result = pb.result;
    if (!started) return v.reason = "the game could not start", v;
    v.ok = pb.ended && pb.reproduced;
    if (!v.ok) v.reason = pb.difference.empty() ? "the game did not come to its end" : pb.difference;
    return v;
}

}  // namespace replay

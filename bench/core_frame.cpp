// Per-frame costs of the engine core: updating many components, running many tweens.
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

#include <benchmark/benchmark.h>

namespace {

// Times World::step at 1/60 s under two loads built before the timed loop: a thousand components
// that each shift their object, and a thousand looping path tweens. Items processed counts a
// thousand per step, so the rate is in objects or tweens, not frames.
class Drifter : public engine::Component {
public:
    void update(float dt) override { object().localPosition.x += 10 * dt; }
};

void BM_FrameOf1000UpdatingObjects(benchmark::State& state) {
    engine::World world;
    auto& root = world.create("root");
    // i % 10 is zero for 0, 10, 20 and so on, so 100 objects hang under root.
    for (int i = 0; i < 1000; ++i) world.create("o", i % 10 ? nullptr : &root).add<Drifter>();
    for (auto _ : state) world.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000UpdatingObjects);

void BM_FrameOf1000Tweens(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        auto& o = world.create("o");
        world.tweens()
            .path(o, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, 1.0f + i * 0.001f)
            .setLoop(engine::LoopType::PingPong)
            .setEase(engine::Ease::InOutCubic);
    }
    for (auto _ : state) world.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Tweens);

}  // namespace

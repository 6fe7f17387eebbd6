// One frame of the real game scene, headless, with the autoplayer at work: the controller,
// the conveyor, physics, tweens, HUD refresh and audio mixing (no drawing).
#include "engine/scene/world_setups.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/world.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_GameSceneFrame(benchmark::State& state) {
    engine::log::setQuiet(true);
    engine::setDataFolder(std::make_unique<engine::TestDataFolder>());
    engine::random::seed(3);
    engine::World world;
    engine::Options options;
    options.headless = true;
    options.extra["--autoplay"] = "";  // perfect play
    options.seed = 3;
    engine::WorldSetups::run(world, options);
    world.loadSceneNow("Game");
    for (int i = 0; i < 600; ++i) world.step(1.0f / 60.0f);  // past the start popup, orders running
    for (auto _ : state) world.step(1.0f / 60.0f);
    engine::setDataFolder(nullptr);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Verifying a recorded game headless, as a score server does: the CPU time to play a
// ten-minute game again from its replay (goal: under 0.5 s). The game is recorded first by
// the computer player at near-full skill, whose first game lasts over nine minutes; the
// figure is scaled to ten minutes of play from the steps the game really ran.
#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "replay/session.hpp"
#include "replay/verify.hpp"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

replay::Replay recordLongGame() {
    const auto file = std::filesystem::temp_directory_path() / "bench-verify.replay";
    replay::Plan plan;
    plan.recordFile = file.string();
    plan.keepGames = false;
    engine::Options o;
    o.headless = true;
    o.scene = "Game";
    // Near-perfect play: this seed's first game ends after more than nine minutes.
    o.seed = 3;
    o.extra["--autoplay"] = "0.98";
    o.seconds = 1500;
    engine::App app(o);
    replay::usePlan(app, plan);
    if (app.start())
        while (!std::filesystem::exists(file) && app.tick()) {
        }
    app.finish();
    auto read = replay::ReadFile(file);
    std::filesystem::remove(file);
    return read.replay.value_or(replay::Replay{});
}

void BM_VerifyTenMinuteGame(benchmark::State& state) {
    engine::log::setQuiet(true);
    engine::setDataFolder(std::make_unique<engine::TestDataFolder>());
    const replay::Replay game = recordLongGame();
    if (game.result.endStep == 0) {
        state.SkipWithError("no game was recorded");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const double before = cpuSeconds();
        replay::Verdict v = replay::Verify(game);
        cpu += cpuSeconds() - before;
        if (!v.ok) state.SkipWithError(v.reason.c_str());
    }
    const double minutes = game.result.endStep / 3600.0;
    state.counters["game_minutes"] = minutes;
    state.counters["inputs"] = static_cast<double>(game.inputs.size());
    // CPU seconds for ten minutes of play, from this game's length.
    state.counters["cpu_s_per_10_min"] = cpu / static_cast<double>(state.iterations()) * 10.0 / minutes;
    engine::setDataFolder(nullptr);
}
BENCHMARK(BM_VerifyTenMinuteGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

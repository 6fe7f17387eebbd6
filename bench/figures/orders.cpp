// Cost of a headless game frame early in a game and deep into one, and memory as orders
// go by. The autoplayer plays the real "Game" scene; for the deep game the difficulty is
// wound forward to order 500 (every milestone and per-order step applied, every candy
// unlocked) and then played on. Prints "name value" lines for bench/run.py.
#include "engine/scene/world_setups.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/world.hpp"
#include "game/game_manager.hpp"
#include "orders/level_manager.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60.0f;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

struct Game {
    explicit Game(std::uint64_t seed) {
        engine::random::seed(seed);
        engine::Options options;
        options.headless = true;
        options.extra["--autoplay"] = "";  // perfect play
        options.seed = seed;
        world = std::make_unique<engine::World>();
        engine::WorldSetups::run(*world, options);
        world->loadSceneNow("Game");
    }
    GameManager& gm() { return *GameManager::instance; }
    std::int32_t completed() { return gm().session().currentOrderComplete; }
    // Steps until `done` holds or the game time runs out; false on a timeout or game over.
    template <class F>
    bool runUntil(F done, double seconds) {
        for (long i = 0; i < static_cast<long>(seconds / kDt); ++i) {
            if (done()) return true;
            if (gm().session().currentState == GameManager::GAMEOVER) return false;
            world->step(kDt);
        }
        return done();
    }
    // Mean CPU microseconds per frame while `n` more orders are completed.
    double costOfOrders(int n) {
        const std::int32_t until = completed() + n;
        long frames = 0;
        double start = cpuSeconds();
        while (completed() < until && gm().session().currentState != GameManager::GAMEOVER && frames < 20'000'000) {
            world->step(kDt);
            ++frames;
        }
        return frames ? (cpuSeconds() - start) / static_cast<double>(frames) * 1e6 : 0;
    }
    // Puts the difficulty where it is after `orders` completed orders.
    void windForward(std::int32_t orders) {
        LevelManager& level = *gm().levelManager;
        for (std::int32_t i = gm().session().currentOrderComplete + 1; i <= orders; ++i) {
            if (const Candy* c = level.ResearchNewCandy(i)) gm().UnlockCandy(c);
            level.Setup(i);
            level.Calculate(i);
        }
        gm().session().currentOrderComplete = orders;
    }
    std::unique_ptr<engine::World> world;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    engine::log::setQuiet(true);
    engine::setDataFolder(std::make_unique<engine::TestDataFolder>());
    std::vector<double> early, deep;
    for (int round = 0; round < rounds; ++round) {
        {
            Game g(3 + round);
            g.runUntil([&] { return g.completed() >= 2; }, 600);
            early.push_back(g.costOfOrders(18));
        }
        {
            Game g(3 + round);
            g.runUntil([&] { return g.completed() >= 1; }, 600);
            g.windForward(499);
            g.runUntil([&] { return g.completed() >= 500; }, 36000);
            deep.push_back(g.costOfOrders(2));
        }
    }
    std::printf("frame_us_orders_2_20 %.3f\n", median(early));
    std::printf("frame_us_order_500 %.3f\n", median(deep));

    // Memory as orders go by: resident size after 100 orders and after many more.
    Game g(11);
    g.runUntil([&] { return g.completed() >= 100; }, 36000);
    const long at100 = residentKb();
    g.runUntil([&] { return g.completed() >= 1000; }, 200000);
    std::printf("orders_reached %d\n", g.completed());
    std::printf("rss_kb_order_100 %ld\n", at100);
    std::printf("rss_kb_end %ld\n", residentKb());
    engine::setDataFolder(nullptr);
    return 0;
}

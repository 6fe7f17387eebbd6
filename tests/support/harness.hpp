#pragma once
// Runs scenes headless for tests: a world with the game's services, a captured log,
// frames stepped with a chosen dt and input pushed as if a player did it.
#include "engine/scene/world_setups.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"

#include <memory>
#include <string>

namespace testing_support {

class Harness {
public:
    explicit Harness(std::uint64_t seed = 1, bool withServices = true) {
        engine::log::setQuiet(true);
        engine::random::seed(seed);
        world = std::make_unique<engine::World>();
        if (withServices) {
            engine::Options options;
            options.headless = true;
            engine::WorldSetups::run(*world, options);
        }
    }
    ~Harness() {
        world.reset();
        engine::log::setQuiet(false);
    }

    bool load(const std::string& scene) { return world->loadSceneNow(scene); }
    void step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world->step(dt);
    }
    // Steps until `seconds` of game time have passed.
    void run(float seconds, float dt = 1.0f / 60.0f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        step(frames, dt);
    }
    void tap(engine::Vec2 p) {
        world->input().pushPointerDown(p);
        world->input().pushPointerUp(p);
    }
    void press(engine::Action a) {
        world->input().pushAction(a, true);
        world->input().pushAction(a, false);
    }
    bool logged(std::string_view line) const { return log.contains(line); }

    engine::log::Capture log;
    std::unique_ptr<engine::World> world;
};

}  // namespace testing_support

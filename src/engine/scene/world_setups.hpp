#pragma once
// The code that plugs services into every new world (rendering, audio, the game's helpers):
// each piece adds its setup from a static initialiser, and the App (and a test's harness)
// runs them all, in order, on the world it builds. Below every user, so a subsystem adds
// itself without knowing the App.
#include <functional>

#include "engine/core/options.hpp"

namespace engine {

class World;

class WorldSetups {
public:
    using Setup = std::function<void(World&, const Options&)>;
    // Lower orders run first; equal orders in the order they were added.
    static void add(int order, Setup setup);
    // Runs every setup on the world (tests use it to get the real services).
    static void run(World& world, const Options& options);
};

}  // namespace engine

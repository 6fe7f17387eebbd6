#include "engine/scene/world_setups.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Filled by static initialisers before main, read-only from then on.
std::vector<std::pair<int, WorldSetups::Setup>>& setups() {
    static std::vector<std::pair<int, WorldSetups::Setup>> s;
    return s;
}

}  // namespace

void WorldSetups::add(int order, Setup setup) {
    setups().emplace_back(order, std::move(setup));
    std::stable_sort(setups().begin(), setups().end(), [](auto& a, auto& b) { return a.first < b.first; });
}

void WorldSetups::run(World& world, const Options& options) {
    for (auto& [order, setup] : setups()) setup(world, options);
}

}  // namespace engine

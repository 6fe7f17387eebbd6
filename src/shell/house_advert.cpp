// The game's own adverts (BREWMIRE_ADS=house): a strip and a full-screen card for Brewmire
// itself, both prefabs under Prefabs/Ads/.
#include "engine/platform/card_ads.hpp"

namespace {
[[maybe_unused]] const bool registered = [] {
    engine::addAdvertising("house", [](engine::World& world) {
        return std::make_unique<engine::CardAdvertising>(world, "house", "Prefabs/Ads/House Banner",
                                                         "Prefabs/Ads/House Card");
    });
    return true;
}();
}  // namespace

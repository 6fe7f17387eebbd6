/*
 * Dresses the scene at its start in the looks the player has on. The wardrobe comes from the data
 * folder and is read against the shipped looks; each slot's look then replaces the sprite of the
 * image wired to it.
 */
#include "shop/scene_looks.hpp"

#include "engine/platform/data_folder.hpp"
#include "engine/scene/registry.hpp"
#include "shop/wardrobe.hpp"

namespace shop {

void SceneLooks::start() {
    const auto& looks = shippedLooks();
    const Wardrobe worn = load(engine::dataFolder().path(), looks);
    const std::pair<const char*, engine::Image*> slots[] = {
        {"cauldron", cauldron.get()}, {"belt", belt.get()}, {"shop", shop.get()}};
    for (const auto& [slot, image] : slots) {
        const Look* look = wearing(worn, looks, slot);
        // Skips a slot with no image wired or no look, and one that already shows the picture,
        // which saves loading it.
        if (!image || !look || look->picture == image->sprite.path()) continue;
        // A picture that cannot be found leaves the scene's own.
        if (engine::Sprite picture = engine::Sprite::load(look->picture)) image->sprite = picture;
    }
}

}  // namespace shop

BREW_COMPONENT(shop::SceneLooks, "SceneLooks") {
    type.field("cauldron", &shop::SceneLooks::cauldron)
        .field("belt", &shop::SceneLooks::belt)
        .field("shop", &shop::SceneLooks::shop);
}

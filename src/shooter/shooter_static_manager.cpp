/*
 * Runs a loop of loading and firing around currentAmmo, which is empty while nothing is loaded.
 * While it is empty, update counts reloadTimer down and then has GenerateAmmo make a projectile
 * from a random ingredient; Shoot fires it and empties the handle, which lets the countdown run
 * again. awake has to come first, since it fills the list GenerateAmmo draws from and gives the
 * goal its target.
 */
#include "shooter/shooter_static_manager.hpp"

#include <string>

#include "catalogue/pool_object_util.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"

void ShooterStaticManager::awake() {
    // Practice uses every ingredient, whatever the player has unlocked in the game.
    for (const auto& [type, ingredient] : Ingredient::DATA) listUnlockedIngredients.push_back(&ingredient);
    if (goal) goal->centerTarget = centerPoint;
}

void ShooterStaticManager::update(float dt) {
    // The timer stands still while a projectile is loaded, so the wait is counted from the shot
    // and not from the last load.
    if (!currentAmmo) {
        reloadTimer -= dt;
        // The timer is set again even if nothing could be made, so a failed load is tried again
        // after another reloatTime.
        if (reloadTimer <= 0) {
            GenerateAmmo();
            reloadTimer = reloatTime;
        }
    }
    engine::Input& input = world().input();
    // buttonDown holds until the release, so one press gives one shot. A press with nothing loaded
    // is used up as well, and holding on does not fire the next projectile.
    if (!buttonDown && input.pointerDown()) {
        buttonDown = true;
        Shoot();
    }
    if (buttonDown && input.pointerUp()) buttonDown = false;
}

void ShooterStaticManager::Shoot() {
    if (!currentAmmo) return;
    currentAmmo->Shoot();
    // Drops just the handle; the projectile flies on and sees to its own removal.
    currentAmmo.reset();
}

void ShooterStaticManager::GenerateAmmo() {
    if (listUnlockedIngredients.empty()) return;
    const int pick = engine::random::range(0, static_cast<int>(listUnlockedIngredients.size()));
    const Ingredient& ingredient = *listUnlockedIngredients[pick];
    // The ingredient's object is made to lend its sprite to the projectile, which is an object of
    // its own.
    engine::SceneObject* picture = engine::instantiate(world(), PoolObjectUtil::createObject(ingredient.sPrefab));
    engine::SceneObject* projectile = engine::instantiate(world(), PoolObjectUtil::createObject(std::string(Ammo::sPrefab)));
    Ammo* ammo = projectile ? projectile->get<Ammo>() : nullptr;
    // One of the two may exist without the other, so whichever was made is destroyed before giving
    // up.
    if (!picture || !ammo) {
        engine::log::error("the practice projectile could not be made from {0} and {1}", Ammo::sPrefab, ingredient.sPrefab);
        if (picture) world().destroy(picture);
        if (projectile) world().destroy(projectile);
        return;
    }
    currentAmmo = ammo;
    engine::log::info("{0} {1}", projectile->name, picture->name);
    if (auto* image = picture->get<engine::Image>()) ammo->SetImage(image->sprite);
    if (goal) ammo->goalCollider = goal->goalColliderArea;
    if (centerPoint) projectile->setWorldPosition(centerPoint->worldPosition());
    // Only the picture was needed.
    world().destroy(picture);
}

BREW_COMPONENT(ShooterStaticManager, "ShooterStaticManager") {
    type.field("centerPoint", &ShooterStaticManager::centerPoint)
        .field("goal", &ShooterStaticManager::goal)
        .field("reloadTimer", &ShooterStaticManager::reloadTimer)
        .field("reloatTime", &ShooterStaticManager::reloatTime);
}

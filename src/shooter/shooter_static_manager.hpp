#pragma once
// The practice scene's controller: keeps one projectile loaded at the centre point and
// fires it on each new press of the pointer.
#include <vector>

#include "catalogue/ingredient.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "shooter/ammo.hpp"
#include "shooter/goal.hpp"

class ShooterStaticManager : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> centerPoint;
    engine::Ref<Goal> goal;
    engine::Ref<Ammo> currentAmmo;
    float reloadTimer = 0;
    float reloatTime = 0;
    bool buttonDown = false;
    std::vector<const Ingredient*> listUnlockedIngredients;

    void awake() override;
    void update(float dt) override;

    void Shoot();
    void GenerateAmmo();
};

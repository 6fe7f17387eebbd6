#pragma once
// A projectile of the practice scene: an ingredient picture on a physics body, fired to the
// right; once inside the goal's zone it goes away 10 s later, a miss once off the screen.
#include <string_view>

#include "engine/physics/zone.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/render/sprite.hpp"

class Ammo : public engine::Component {
  public:
    static constexpr std::string_view sPrefab = "Prefabs/Shooter Static/Ammo Object";

    engine::Ref<engine::Zone2D> goalCollider;

    // Shows the sprite and fits the projectile's zone to its outline.
    void SetImage(const engine::Sprite& s);
    void Shoot();

    // A shot that missed is gone for good once it left the play area: it is destroyed there.
    void update(float dt) override;
    void onTriggerEnter2D(engine::SceneObject& other) override;

  private:
    bool fired_ = false;
    bool caught_ = false;
};

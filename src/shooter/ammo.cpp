#include "shooter/ammo.hpp"

#include "engine/physics/body.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

void Ammo::SetImage(const engine::Sprite& s) {
    auto* image = object().get<engine::Image>();
    if (!image) return;
    image->sprite = s;
    // The zone is refitted in place: the same result as a fresh zone fitted to the new picture.
    if (auto* zone = object().get<engine::PolygonZone2D>()) zone->fitToImage();
}

void Ammo::Shoot() {
    fired_ = true;
    if (auto* body = object().get<engine::Body2D>()) body->applyImpulse({10, 0});
}

void Ammo::update(float) {
    // The screen with a margin of a projectile's size, so it leaves out of sight.
    constexpr float kMargin = 300;
    const engine::Vec3 at = object().worldPosition();
    const bool inside = at.x > -kMargin && at.x < 1080 + kMargin && at.y > -kMargin && at.y < 1920 + kMargin;
    // A caught one keeps its own ten seconds.
    if (fired_ && !caught_ && !inside) world().destroy(&object());
}

void Ammo::onTriggerEnter2D(engine::SceneObject& other) {
    if (!goalCollider || &goalCollider->object() != &other) return;
    caught_ = true;
    engine::SceneObject& self = object();
    // A value tween used only for its completion, bound to the projectile so it dies with it.
    world().tweens().value(&self, 0, 1, 10.0f, nullptr).setOnComplete([ref = engine::Ref<engine::SceneObject>(self)] {
        if (ref) ref->world().destroy(ref.get());
    });
}

BREW_COMPONENT(Ammo, "Ammo") { type.field("goalCollider", &Ammo::goalCollider); }

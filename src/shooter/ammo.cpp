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
    if (auto* body = object().get<engine::Body2D>()) body->applyImpulse({10, 0});
}

void Ammo::onTriggerEnter2D(engine::SceneObject& other) {
    if (!goalCollider || &goalCollider->object() != &other) return;
    engine::SceneObject& self = object();
    // A value tween used only for its completion, bound to the projectile so it dies with it.
    world().tweens().value(&self, 0, 1, 10.0f, nullptr).setOnComplete([ref = engine::Ref<engine::SceneObject>(self)] {
        if (ref) ref->world().destroy(ref.get());
    });
}

BREW_COMPONENT(Ammo, "Ammo") { type.field("goalCollider", &Ammo::goalCollider); }

/*
 * Finds the scene's belt, picks where a judged item falls and sets off the water when it lands.
 * The scene references may be unset and are tested before use, so a belt without a drop zone or
 * animators still handles its items.
 */
#include "conveyor/belt.hpp"

#include "engine/physics/zone.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/animator.hpp"
#include "orders/game_utils.hpp"

// Null also when the tagged object exists but carries no Belt.
Belt* Belt::of(const engine::World& world) {
    engine::SceneObject* holder = world.findWithTag("GameController");
    return holder ? holder->get<Belt>() : nullptr;
}

engine::Vec3 Belt::DropTarget(engine::Vec3 from) const {
    if (!ingredientsDropPoint) return from;
    auto* zone = ingredientsDropPoint->get<engine::Zone2D>();
    if (!zone) return from;
    engine::Vec2 p = GameUtils::GetRandomPointInCollider(*zone);
    // The zone is flat, so the item keeps its own depth.
    return {p.x, p.y, from.z};
}

void Belt::React(bool right) const {
    auto fire = [](const engine::Ref<engine::Animator>& a, const char* trigger) {
        if (a) a->setTrigger(trigger);
    };
    // A right item triggers both animators, a wrong one the drop alone.
    if (right) {
        fire(waterDropAnimator, "Splash"), fire(waterEffectAnimator, "Right");
    } else {
        fire(waterDropAnimator, "Failed");
    }
}

BREW_COMPONENT(Belt, "Belt") {
    type.field("ingredientsDropPoint", &Belt::ingredientsDropPoint)
        .field("waterDropAnimator", &Belt::waterDropAnimator)
        .field("waterEffectAnimator", &Belt::waterEffectAnimator)
        .field("canvasWorldSpace", &Belt::canvasWorldSpace);
}

/*
 * Each frame asks the belt which item goes next and lays the marker over it, or hides the marker
 * when there is none. The marker is switched only when that answer changes; between changes, a new
 * motion setting is what restarts the animation.
 */
#include "feel/take_target.hpp"

#include "conveyor/belt.hpp"
#include "conveyor/on_the_belt.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "progress/motion.hpp"

namespace feel {

IngredientsMover* TakeTarget::targetOf(const engine::World& world) {
    const Belt* belt = Belt::of(world);
    // Outside play a press takes nothing, so nothing is marked.
    if (!belt || !belt->Accepting()) return nullptr;
    return onTheBelt::nextTaken(*belt);
}

void TakeTarget::update(float) {
    IngredientsMover* target = targetOf(world());
    show(target != nullptr);
    if (!target) return;
    if (engine::SceneObject* m = marker.get()) {
        engine::Vec3 at = target->object().worldPosition();
        m->setWorldPosition({at.x, at.y, m->worldPosition().z});
    }
    // Reduce motion can be switched in the pause menu's options.
    if (animator && calm_ != reduceMotion(world())) {
        calm_ = !calm_;
        animator->setTrigger(calm_ ? "Still" : "Pulse");
    }
}

void TakeTarget::show(bool shown) {
    // shown_ starts false, so the marker must start inactive: a first hide does nothing.
    if (shown == shown_) return;
    shown_ = shown;
    if (engine::SceneObject* m = marker.get()) m->setActive(shown);
    // Updated before the trigger, so update() doesn't fire a second one this frame.
    calm_ = reduceMotion(world());
    if (shown && animator) animator->setTrigger(calm_ ? "Still" : "Pulse");
}

BREW_COMPONENT(TakeTarget, "TakeTarget") {
    type.field("marker", &TakeTarget::marker).field("animator", &TakeTarget::animator);
}

}  // namespace feel

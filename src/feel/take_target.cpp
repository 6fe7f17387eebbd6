#include "feel/take_target.hpp"

#include "conveyor/ingredient_selector_trigger.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "progress/motion.hpp"
#include "game/game_manager.hpp"

namespace feel {

IngredientsMover* TakeTarget::targetOf(const engine::World& world) {
    engine::SceneObject* holder = world.findWithTag("GameController");
    GameManager* gm = holder ? holder->get<GameManager>() : nullptr;
    // Outside play a press takes nothing, so nothing is marked.
    if (!gm || gm->session().currentState != GameSession::PLAY) return nullptr;
    IngredientSelectorTrigger* zone = gm->ingredientSelectorTrigger.get();
    // Looking leaves the zone's list as the take control would find it.
    IngredientsMover* oldest = zone ? zone->SelectIngredient(false) : nullptr;
    if (!oldest || oldest->currentState() != IngredientsMover::MOVE_TO_RIGHT) return nullptr;
    return oldest;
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
    if (shown == shown_) return;
    shown_ = shown;
    if (engine::SceneObject* m = marker.get()) m->setActive(shown);
    calm_ = reduceMotion(world());
    if (shown && animator) animator->setTrigger(calm_ ? "Still" : "Pulse");
}

BREW_COMPONENT(TakeTarget, "TakeTarget") {
    type.field("marker", &TakeTarget::marker).field("animator", &TakeTarget::animator);
}

}  // namespace feel

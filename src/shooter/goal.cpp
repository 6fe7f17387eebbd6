/*
 * Sweeps the object along a path with a looping tween started once, while update corrects its turn
 * from wherever the sweep has brought it.
 */
#include "shooter/goal.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/named_path.hpp"
#include "engine/tween/tween.hpp"
#include "orders/game_utils.hpp"

void Goal::start() {
    std::vector<engine::Vec3> path = engine::NamedPath::find(world(), "Path2");
    // Without the path the goal stays where the scene put it, but still turns.
    if (path.empty()) return;
    object().setWorldPosition(path.front());
    world().tweens().path(object(), std::move(path), PASS_TIME).setLoop(engine::LoopType::PingPong).setEase(engine::Ease::Linear);
}

void Goal::update(float) {
    if (!centerTarget) return;
    engine::Quat facing = GameUtils::FaceRotateTo(object().worldPosition(), centerTarget->worldPosition(), {0, 0, -90});
    // The goal turns in the screen's plane only; its parent's turn is taken out.
    object().localRotation.z += facing.zDegrees() - object().worldRotationZ();
}

BREW_COMPONENT(Goal, "Goal") {
    type.field("goalColliderArea", &Goal::goalColliderArea).field("centerTarget", &Goal::centerTarget);
}

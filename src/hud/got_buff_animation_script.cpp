/*
 * Shows a won buff in a container and slides that container to the buff's HUD indicator. SetBuff
 * has to come first, since MoveToSlot needs the stored buff; StartAnimation then triggers the
 * clip, whose hooks call MoveToSlot and finally Done, which destroys the whole object.
 */
#include "hud/got_buff_animation_script.hpp"

#include "catalogue/pool_object_util.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/animator.hpp"
#include "widgets/placement.hpp"
#include "hud/reward_buff_script.hpp"
#include "hud/ui_manager.hpp"

namespace {
// Where the buff's indicator is on screen; the origin for a buff without one.
engine::Vec3 slotFor(engine::World& world, const Buff& buff) {
    UiManager* ui = UiManager::of(world);
    if (!ui) return {};
    const BuffScript* indicator = ui->IndicatorFor(buff.type);
    return indicator ? indicator->object().worldPosition() : engine::Vec3{};
}
}  // namespace

void GotBuffAnimationScript::SetBuff(const Buff* b) {
    // Stored before the container check, and the old picture is cleared before the null check, so
    // passing null empties the container.
    buff = b;
    if (!container) return;
    placement::clearChildren(container);
    if (!b) return;
    engine::SceneObject* slot = placement::placeUnder(
        PoolObjectUtil::createObject(std::string(RewardBUffScript::sPrefab)), *container);
    if (!slot) return;
    slot->localPosition = {0, 0, 0};
    if (auto* reward = slot->get<RewardBUffScript>()) reward->SetBuff(b);
}

void GotBuffAnimationScript::StartAnimation() {
    if (auto* animator = object().get<engine::Animator>()) animator->setTrigger("Start");
}

void GotBuffAnimationScript::MoveToSlot() {
    if (!buff || !container) return;
    const engine::Vec3 target = slotFor(world(), *buff);
    // The container's position lives in its parent's space.
    engine::SceneObject* parent = container->parent();
    // The tween works in local space: a target at x 5 under an unscaled, unrotated parent at x 3
    // becomes x 2. The container keeps its own z, so its depth does not change on the way.
    const engine::Vec3 local = parent ? parent->toLocal(target) : target;
    world().tweens()
        .move(*container, {local.x, local.y, container->localPosition.z}, 0.2f, engine::Space::Local)
        .setEase(engine::Ease::OutQuint);
}

void GotBuffAnimationScript::Done() {
    world().destroy(&object());
}

bool GotBuffAnimationScript::onHook(std::string_view name, const engine::HookArg&) {
    if (name == "MoveToSlot") return MoveToSlot(), true;
    if (name == "Done") return Done(), true;
    return false;
}

BREW_COMPONENT(GotBuffAnimationScript, "GotBuffAnimationScript") {
    type.field("container", &GotBuffAnimationScript::container);
}

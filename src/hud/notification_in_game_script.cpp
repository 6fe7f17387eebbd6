/*
 * Runs a banner from its creation to its removal. awake makes it transparent, the first update
 * triggers "In", and later updates add up the time until "Out" is triggered, whose clip ends by
 * destroying the object.
 */
#include "hud/notification_in_game_script.hpp"

#include "catalogue/pool_object_util.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/animator.hpp"

NotificationInGameScript* NotificationInGameScript::Create(engine::World& world) {
    engine::SceneObject* copy = engine::instantiate(world, PoolObjectUtil::createObject(std::string(sPrefab)));
    auto* banner = copy ? copy->get<NotificationInGameScript>() : nullptr;
    if (!banner) engine::log::warn("No in-game banner at \"{0}\"", sPrefab);
    return banner;
}

void NotificationInGameScript::awake() {
    if (canvas) canvas->setOpacity(0);
}

void NotificationInGameScript::update(float dt) {
    // The first frame's dt is not counted. With hideAfter at 2 and frames of 0.5 seconds, the
    // fifth update is the one that starts the exit.
    if (!shown) {
        shown = true;
        Show();
        return;
    }
    shownFor += dt;
    if (leaving || shownFor < hideAfter) return;
    // Latched so that the later frames, while "Out" plays, do not bind and trigger again.
    leaving = true;
    auto* animator = object().get<engine::Animator>();
    // With no clip to wait for, the banner goes at once.
    if (!animator) return DestroyThis();
    // The "Out" clip's last mark calls DestroyThis.
    animator->bind("DestroyThis", [self = engine::Ref<NotificationInGameScript>(this)](
                                      const engine::HookArg&) {
        if (self) self->DestroyThis();
    });
    animator->setTrigger("Out");
}

void NotificationInGameScript::Show() {
    if (auto* animator = object().get<engine::Animator>()) animator->setTrigger("In");
}

void NotificationInGameScript::DestroyThis() {
    world().destroy(&object());
}

BREW_COMPONENT(NotificationInGameScript, "NotificationInGameScript") {
    type.field("text", &NotificationInGameScript::text)
        .field("canvas", &NotificationInGameScript::canvas)
        .field("hideAfter", &NotificationInGameScript::hideAfter);
}

#include "shell/splash_manager.hpp"

#include "engine/platform/advertising.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/animator.hpp"
#include "progress/settings.hpp"

void SplashManager::start() {
    // The menu's pictures are made while the splash plays.
    world().prepareScene("Main Menu");
    engine::advertising(world()).initialize([] {});
    engine::advertising(world()).setConsent(CONSENT_NETWORK, true);
    auto* animator = object().get<engine::Animator>();
    if (!animator) return;
    // A calmer cut of the same animation for players who asked for less motion.
    const bool calm = Settings::of(world()).reduceMotion() && animator->triggers.count("Start Calm");
    animator->setTrigger(calm ? "Start Calm" : "Start");
}

void SplashManager::update(float) {
    const engine::Input& in = world().input();
    if (in.pointerDown() || in.actionDown(engine::Action::Confirm)) switchScene();
}

void SplashManager::switchScene() {
    if (switched_) return;
    switched_ = true;
    world().loadScene("Main Menu");
}

bool SplashManager::onHook(std::string_view name, const engine::HookArg&) {
    if (name != "switchScene") return false;
    switchScene();
    return true;
}

BREW_COMPONENT(SplashManager, "SplashManager") {}

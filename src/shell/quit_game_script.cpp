/*
 * Watches the Back action frame by frame and raises quitEvent on two separate presses. update
 * first finds out whether a button has claimed the press, then advances an open window, and last
 * opens a new one if Back is active. That order keeps the press that opens the window from also
 * counting as the second one. A listener wired to quitEvent can come back in through onHook to
 * reach Quit.
 */
#include "shell/quit_game_script.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_system.hpp"

void QuitGameScript::awake() {
    if (quitGameNotification) quitGameNotification->setOpacity(0);
}

void QuitGameScript::start() {
    if (!quitGameNotification) quitGameNotification = object().get<engine::FadePanel>();
    if (quitGameNotification) return;
    engine::log::error("Quit Game Canvas must provided!");
    inoperative_ = true;
}

// Once the UI reports Back as taken, the answer stays true until the key is neither held nor newly
// down. Without this latch, still holding the key that closed a view would open the window.
bool QuitGameScript::backTakenByButton() {
    const engine::Input& in = world().input();
    auto* ui = world().subsystem<engine::UiSystem>();
    if (ui && ui->actionTaken(engine::Action::Back)) backTaken_ = true;
    else if (!in.actionHeld(engine::Action::Back) && !in.actionDown(engine::Action::Back)) backTaken_ = false;
    return backTaken_;
}

void QuitGameScript::update(float dt) {
    if (inoperative_) return;
    const bool taken = backTakenByButton();
    // The clock keeps running while a button has the press; just the second press is ignored.
    if (windowRunning_) windowFrame(dt, !taken);
    if (taken) return;
    // The first press is the key being held (or tapped within one frame: a slow frame can
    // see it go down and up at once); only a fresh press counts inside the window.
    const engine::Input& in = world().input();
    const bool back = in.actionHeld(engine::Action::Back) || in.actionDown(engine::Action::Back);
    if (back && !isPressEscapedOnce) openWindow();
}

void QuitGameScript::openWindow() {
    isPressEscapedOnce = true;
    world().tweens().opacity(quitGameNotification->object(), 1, timerFadeIn);
    // Counting begins with the next frame's update.
    windowRunning_ = true;
    counter_ = 0;
    length_ = timerTreshold;
}

void QuitGameScript::windowFrame(float dt, bool backCounts) {
    // Tested before dt is added, so the window closes on the update after the count reaches
    // length_.
    if (counter_ >= length_) {
        windowRunning_ = false;
        isPressEscapedOnce = false;
        return;
    }
    counter_ += dt;
    engine::SceneObject& notice = quitGameNotification->object();
    // With the default values the fade starts at 2.5 s and lasts 0.5 s, ending near the 3 s limit.
    // The isTweening test keeps a running fade from being started again.
    if (counter_ >= timerFadeOutStart && !world().tweens().isTweening(notice))
        world().tweens().opacity(notice, 0, timerFadeOut);
    if (backCounts && world().input().actionDown(engine::Action::Back)) {
        engine::log::info("Back Button pressed for the second time. EXITING.....");
        quitEvent.raise();
    }
}

void QuitGameScript::Quit() {
    engine::lifecycle(world()).quit();
    engine::lifecycle(world()).terminate();
}

bool QuitGameScript::onHook(std::string_view name, const engine::HookArg&) {
    if (name != "Quit") return false;
    Quit();
    return true;
}

BREW_COMPONENT(QuitGameScript, "QuitGameScript") {
    type.field("quitGameNotification", &QuitGameScript::quitGameNotification)
        .field("quitEvent", &QuitGameScript::quitEvent)
        .field("timerTreshold", &QuitGameScript::timerTreshold)
        .field("timerFadeOutStart", &QuitGameScript::timerFadeOutStart)
        .field("timerFadeOut", &QuitGameScript::timerFadeOut)
        .field("timerFadeIn", &QuitGameScript::timerFadeIn);
}

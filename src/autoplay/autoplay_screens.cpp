// The stand-in player between games: play on the menu, then on through the game-over
// screen (after its reveal) and any advert it leads to.
#include "engine/scene/world.hpp"
#include "autoplay/autoplay.hpp"
#include "game/game_manager.hpp"
#include "hud/ui_manager.hpp"
#include "shell/main_menu_manager.hpp"

namespace {

// How long the menu is looked at before play, the result before the tap on, and an advert
// before its close control.
constexpr float kLookAtMenu = 0.5f;
constexpr float kLookAtResult = 1.0f;
constexpr float kLookAtAdvert = 1.0f;

}  // namespace

MainMenuManager* Autoplay::menu(const engine::World& world) {
    if (menuScene_ != world.scenesLoaded()) {
        menuScene_ = world.scenesLoaded();
        MainMenuManager* found = nullptr;
        world.forEachObject([&](engine::SceneObject& o) {
            if (!found) found = o.get<MainMenuManager>();
        });
        menu_ = found;
    }
    MainMenuManager* m = menu_.get();
    return m && !m->object().destroyed() ? m : nullptr;
}

bool Autoplay::pressAfter(engine::World& world, float dt, float look, engine::Action action) {
    screenSeen_ += dt;
    if (screenSeen_ < look) return false;
    screenSeen_ = 0;
    world.input().pushAction(action, true);
    world.input().pushAction(action, false);
    return true;
}

bool Autoplay::screens(engine::World& world, float dt) {
    if (MainMenuManager* m = menu(world)) {
        // Play once the menu is in view (its fade from black has ended).
        const bool fading = m->blackOverlay && m->blackOverlay->shown();
        if (!m->playing() && !fading && pressAfter(world, dt, kLookAtMenu, engine::Action::Confirm))
            ++gamesStarted_;
        return true;
    }
    UiManager* hud = UiManager::of(world);
    GameManager* gm = hud ? hud->gameManager.get() : nullptr;
    if (!gm || gm->session().currentState != GameManager::GAMEOVER) {
        screenSeen_ = 0;
        return false;
    }
    UiManager& ui = *hud;
    if (!ui.gameOverShown()) return true;
    // The advert's card closes with the back control; the result screen goes on with confirm.
    if (ui.interstitialStarted()) pressAfter(world, dt, kLookAtAdvert, engine::Action::Back);
    else pressAfter(world, dt, kLookAtResult, engine::Action::Confirm);
    return true;
}

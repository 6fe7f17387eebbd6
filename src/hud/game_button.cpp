/*
 * Routes a button's click to one of the game's controls, chosen by comparing the name set in the
 * scene. awake installs the click handler, and invoke looks up the UiManager afresh on each click,
 * dropping the click if there is none.
 */
#include "hud/game_button.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/hit_area.hpp"
#include "game/game_manager.hpp"
#include "hud/ui_manager.hpp"

void GameButton::awake() {
    auto* button = object().get<engine::Button>();
    if (!button) {
        engine::log::warn("{0}: a GameButton needs a Button on its object", object().path());
        return;
    }
    // The handler holds a Ref rather than a bare pointer, so a click after this component is gone
    // does nothing.
    engine::Ref<GameButton> self(this);
    button->onClick = [self] {
        if (self) self->invoke();
    };
}

void GameButton::invoke() {
    UiManager* ui = UiManager::of(world());
    if (!ui) return;
    if (call == "TakeIngredientOnSelector") {
        if (ui->gameManager) ui->gameManager->TakeIngredientOnSelector();
        return;
    }
    if (call == "ShowPause") return ui->ShowPause();
    if (call == "Share") return ui->Share();
    if (call == "PlayAgain") return ui->PlayAgain();
    if (call == "Restart") return ui->Restart();
    if (call == "QuitToMenu") return ui->QuitToMenu();
    engine::log::warn("{0}: no control named \"{1}\"", object().path(), call);
}

BREW_COMPONENT(GameButton, "GameButton") {
    type.field("call", &GameButton::call);
}

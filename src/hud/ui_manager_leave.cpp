// Leaving a game before or after its end: play again from the game-over card, restart or
// quit to the menu from the pause menu.
#include "engine/scene/world.hpp"
#include "game/game_manager.hpp"
#include "hud/ui_manager.hpp"

void UiManager::PlayAgain() {
    if (!gameOver.isGameOverDoneShowing || !gameOver.canvasUIGameOver) return;
    gameOver.playAgain = true;
    // The same roll for the advert as a tap on the card, so a seeded game goes on alike.
    BlackScreenOnClick(gameOver.canvasUIGameOver->object());
}

void UiManager::Restart() {
    if (gameOver.isGameOverStarted) return;
    world().loadScene("Game");
}

void UiManager::QuitToMenu() {
    if (gameOver.isGameOverStarted) return;
    world().loadScene("Main Menu");
}

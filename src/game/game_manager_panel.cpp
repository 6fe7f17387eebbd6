// The order panel, the life pips and the rank widget, drawn by the view.
#include "game/game_manager.hpp"

void GameManager::ApplyUI() {
    ApplyOrderUI();
    ApplyOtherUI();
}

void GameManager::ApplyOrderUI() {
    view().ApplyOrderUI(session_.currentOrder.get());
}

void GameManager::ApplyOtherUI() {
    view().ApplyOtherUI(session_.currentChance, session_.currentRank);
}

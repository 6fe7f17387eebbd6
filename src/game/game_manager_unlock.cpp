// Unlocking candies with their ingredients; the view announces them.
#include "game/game_manager.hpp"

bool GameManager::UnlockCandy(const Candy* candy) {
    return session_.UnlockCandy(candy);
}

void GameManager::UnlockIngredient(const Ingredient& ingredient) {
    session_.UnlockIngredient(ingredient);
}

engine::Promise GameManager::UnlockCandyNotif(const Candy* candy) {
    if (!candy) return engine::Promise::resolved();
    return view().UnlockCandyNotif(*candy);
}

// Judging a selected ingredient and completing an order.
#include <algorithm>

#include "conveyor/ingredient_selector_trigger.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/game_manager.hpp"
#include "audio/game_sounds.hpp"

bool GameManager::PutIngredient(Ingredient::TYPE selectedIngredient) {
    GameSession& s = session_;
    // With no order, or one whose ingredient list is empty, the answer is false but no life is
    // lost.
    if (!s.currentOrder || s.currentOrder->ingredients.empty()) return false;
    bool result = false;
    if (s.Deliver(selectedIngredient)) {
        view().FillRecipeSlot();
        result = true;
    } else if (!s.guided) {
        DecreaseHP();
    }
    if (s.currentChance <= 0) GameOver();
    // Completion runs before the return, so when a caller sees true for the last ingredient the
    // order is already closed and the wait for the next one has begun.
    if (s.RecipeDone()) OrderComplete();
    return result;
}

void GameManager::GuideOrder(const std::vector<Ingredient::TYPE>& recipe) {
    // An empty recipe passes this check, so the session gets an empty list both then and when an
    // ingredient is missing.
    bool onTheBelt = true;
    for (Ingredient::TYPE t : recipe)
        onTheBelt = onTheBelt && std::any_of(session_.listUnlockedIngredients.begin(), session_.listUnlockedIngredients.end(),
                                             [t](const Ingredient* i) { return i->type == t; });
    if (!onTheBelt) engine::log::warn("Tutorial: its recipe needs an ingredient not on the belt yet; the order keeps its own");
    session_.Guide(onTheBelt ? recipe : std::vector<Ingredient::TYPE>{});
    ApplyUI();
}

void GameManager::TakeIngredientOnSelector() {
    if (!ingredientSelectorTrigger) return;
    if (IngredientsMover* mover = ingredientSelectorTrigger->SelectIngredient(true))
        mover->SelectIngredient();
}

void GameManager::OrderComplete() {
    game_sounds::playSfx(world(), MusicData::SFX_QUEST_ORDER_CLEARED);
    session_.CloseOrder();
    view().NormalizedBGM();
    CleanOrder();
    // The reward is read through lastOrderComplete without a check, so that must be set by the
    // time the order is closed and cleaned; the pointer is only borrowed from it.
    const ActiveBuff* reward = session_.lastOrderComplete->rewardBuff.get();
    // The HUD hears the buff and the stones from the session: its banner and the flight.
    ApplyBuff(reward);
    session_.CountCompletion();
    // The callback fires a second later, when the controller may be gone; the Ref is then null and
    // no sequence starts.
    engine::Ref<GameManager> self(this);
    world().tweens().wait(1.0f, &object()).setOnComplete([self] {
        if (self) self->RunNextOrderSequence(Ending::AfterCompletion);
    });
}

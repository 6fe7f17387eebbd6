/*
 * Keeps a list of the bodies inside the zone and offers the one that entered first. Entries join
 * at the back and are taken from the front, so the list's order is the order of arrival.
 */
#include "conveyor/ingredient_selector_trigger.hpp"

#include <algorithm>

#include "conveyor/ingredients_mover.hpp"
#include "engine/scene/registry.hpp"

void IngredientSelectorTrigger::onTriggerEnter2D(engine::SceneObject& other) {
    listIngredientOnTrigger.emplace_back(&other);
}

void IngredientSelectorTrigger::onTriggerExit2D(engine::SceneObject& other) {
    auto it = std::find_if(listIngredientOnTrigger.begin(), listIngredientOnTrigger.end(),
                           [&](const auto& ref) { return ref.get() == &other; });
    // An item taken with remove has left the list already, so finding nothing here is normal.
    if (it != listIngredientOnTrigger.end()) listIngredientOnTrigger.erase(it);
}

// An item that went away (or is going at the end of this frame) is never offered.
void IngredientSelectorTrigger::dropDestroyed() {
    std::erase_if(listIngredientOnTrigger,
                  [](const auto& ref) { return !ref || ref->destroyed(); });
}

IngredientsMover* IngredientSelectorTrigger::SelectIngredient(bool remove) {
    // Dead entries must go first: the front reference is used below without another test.
    dropDestroyed();
    if (listIngredientOnTrigger.empty()) return nullptr;
    engine::SceneObject* first = listIngredientOnTrigger.front().get();
    if (remove) listIngredientOnTrigger.erase(listIngredientOnTrigger.begin());
    // Null when the body has no mover; with remove, it has still left the list.
    return first->get<IngredientsMover>();
}

BREW_COMPONENT(IngredientSelectorTrigger, "IngredientSelectorTrigger") {}

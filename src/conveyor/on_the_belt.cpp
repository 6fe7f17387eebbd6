/*
 * Answers what rides on a belt and what would be taken next, treating a missing group or zone as
 * empty.
 */
#include "conveyor/on_the_belt.hpp"

#include "conveyor/ingredient_selector_trigger.hpp"
#include "conveyor/ingredients_mover.hpp"

namespace onTheBelt {

std::vector<IngredientsMover*> riding(const Belt& belt, float screenWidth, float edge) {
    return ridingOnScreen(belt.riders.get(), screenWidth, edge);
}

IngredientsMover* nextTaken(const Belt& belt) {
    IngredientsMover* oldest = belt.takeZone ? belt.takeZone->SelectIngredient(false) : nullptr;
    // Only the front entry counts: if it is not riding, the answer is null even with riders behind
    // it.
    if (!oldest || oldest->currentState() != IngredientsMover::MOVE_TO_RIGHT) return nullptr;
    return oldest;
}

}  // namespace onTheBelt

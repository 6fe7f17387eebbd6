/*
 * Draws a customer by weight: the weights are gathered in table order, so the drawn index is also
 * the row's position.
 */
#include "catalogue/character.hpp"

#include <iterator>
#include <vector>

#include "engine/core/random.hpp"

const Character& Character::GetRandom() {
    std::vector<float> weights;
    for (const auto& [type, character] : DATA) weights.push_back(character.weight);
    std::int32_t index = engine::random::weightedIndex(weights);
    // A negative index means nothing was drawn; the first row stands in.
    if (index < 0) index = 0;
    return std::next(DATA.begin(), index)->second;
}

#pragma once
// What views ask of the conveyor, moving nothing: what rides on it and what a take would take.
#include <vector>

#include "conveyor/belt.hpp"

class IngredientsMover;

namespace onTheBelt {

// The items riding inside the screen but for its edges, the front of the belt first.
std::vector<IngredientsMover*> riding(const Belt& belt, float screenWidth, float edge = 30);
// What the take control would take now (the zone's oldest item still riding), or null.
// Looking leaves the zone as the take control will find it.
IngredientsMover* nextTaken(const Belt& belt);

}  // namespace onTheBelt

#pragma once
// The "New Item" popup that announces a candy just unlocked, with its picture and recipe.
#include "engine/async/promise.hpp"

class Candy;
namespace engine {
class World;
}

namespace new_candy_card {

// Resolves once the card has hidden (at once when there is no card to show).
engine::Promise show(engine::World& world, const Candy& candy);

}  // namespace new_candy_card

#pragma once
// One customer's order: candy, ingredients still to deliver, timer, reward and reward buff.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/candy.hpp"
#include "catalogue/character.hpp"
#include "catalogue/ingredient.hpp"
#include "orders/active_buff.hpp"

class LevelManager;

class Order {
  public:
    // A new order from the current difficulty; repairs an empty chance map of lm.
    static Order Generate(LevelManager& lm);
    // The recipe itself when count is 0 or less or the recipe's length, otherwise count
    // independent uniform picks from it; an empty recipe gives an empty list.
    static std::vector<Ingredient::TYPE> DrawIngredients(const Candy& candy, std::int32_t count);

    const Candy* candy = nullptr;
    // In delivery order: the first entry is the one wanted next.
    std::vector<Ingredient::TYPE> ingredients;
    float timer = 0.0f;
    std::int32_t rewardMagicStone = 0;
    std::string description;
    // Null when the order pays no buff.
    std::unique_ptr<ActiveBuff> rewardBuff;
    const Character* character = nullptr;
};

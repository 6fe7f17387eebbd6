#pragma once
// One customer's order: candy, ingredients still to deliver, timer, reward and reward buff.
#include "catalogue/candy.hpp"
#include "catalogue/character.hpp"
#include "catalogue/ingredient.hpp"
#include "orders/active_buff.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LevelManager;

class Order {
public:
    // A new order from the current difficulty; repairs an empty chance map of lm.
    static Order Generate(LevelManager& lm);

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

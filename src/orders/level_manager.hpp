#pragma once
// The difficulty numbers every new order is made from, driven by the count of completed orders.
#include <cstdint>
#include <map>

#include "catalogue/buff.hpp"
#include "catalogue/candy.hpp"
#include "engine/scene/component.hpp"

class LevelManager : public engine::Component {
  public:
    using ChanceMap = std::map<Candy::TYPE, std::int32_t>;

    // Both maps hold every candy at 0 from the start of the scene.
    void awake() override { ResetChances(); }

    void ResetChances();
    // Every candy at 0 in d, added where missing; returns d itself.
    static ChanceMap& ResetChances(ChanceMap& d);

    // The candy unlocked at this count of completed orders, or null.
    const Candy* ResearchNewCandy(std::int32_t order) const;
    // Loads the milestone row for this count, if there is one.
    void Setup(std::int32_t order);
    // Adds the per-order increments once and logs the new candy weights.
    void Calculate(std::int32_t order);
    // The value of one of the numbers a reward buff is granted by; 0 for none.
    std::int32_t Number(DifficultyNumber number) const;

    std::int32_t lastAccumulatorOrder = 0;
    std::int32_t accumulatorEach = 2;
    std::int32_t accumulatorIngredient = 1;
    std::int32_t accumulatorMinMagicStoneReward = 1;
    std::int32_t accumulatorMaxMagicStoneReward = 1;
    float accumulatorTimer = 1.0f;
    std::int32_t currentMaxIngredient = 5;
    float currentMaxTimer = 3.0f;
    std::int32_t currentMinMagicStoneReward = 1;
    // Excluded upper bound of the reward draw.
    std::int32_t currentMaxMagicStoneReward = 1;
    ChanceMap accumulatorChance;
    // Candy weights of the next order; not the controller's lives field of the same name.
    ChanceMap currentChance;
    std::int32_t aBuffTimeSlow = 1;
    std::int32_t aBuffGuard = 0;
    std::int32_t cBuffTimeSlow = 2;
    std::int32_t cBuffGuard = 1;
};

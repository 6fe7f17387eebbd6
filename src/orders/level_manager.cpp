#include "orders/level_manager.hpp"

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"

namespace {

// One milestone of the progression: what Setup overwrites at that count of completed orders.
struct Milestone {
    std::int32_t order;
    Candy::TYPE newCandy;
    std::vector<std::pair<Candy::TYPE, std::int32_t>> accumulatorChance;
    std::int32_t accumulatorMinMagicStoneReward;
    std::int32_t accumulatorMaxMagicStoneReward;
    float accumulatorTimer;
    std::int32_t currentMaxIngredient;
    float currentMaxTimer;
};

const std::vector<Milestone>& milestones() {
    using C = Candy;
    // clang-format off
    static const std::vector<Milestone> rows = {
        {0, C::PEANUT_BUTTER, {{C::PEANUT_BUTTER, 20}}, 1, 1, 2.0f, 1, 4.0f},
        {2, C::ABBRA, {{C::PEANUT_BUTTER, 10}, {C::ABBRA, 20}}, 1, 1, 2.0f, 2, 3.0f},
        {12, C::SPWEEN, {{C::PEANUT_BUTTER, 1}, {C::ABBRA, 10}, {C::SPWEEN, 20}}, 1, 1, 2.0f, 2, 3.0f},
        {20, C::COLORADO, {{C::ABBRA, 1}, {C::SPWEEN, 10}, {C::COLORADO, 20}}, 2, 2, 1.0f, 3, 5.0f},
        {30, C::TEENY, {{C::SPWEEN, 1}, {C::COLORADO, 10}, {C::TEENY, 20}}, 3, 3, 1.0f, 4, 6.0f},
        {50, C::HEDDY_S_LOAK, {{C::COLORADO, 1}, {C::TEENY, 10}, {C::HEDDY_S_LOAK, 20}}, 4, 4, 2.0f, 6, 7.0f},
    };
    // clang-format on
    return rows;
}

// Every count of 0 or less is the start of a game.
const Milestone* milestoneFor(std::int32_t order) {
    if (order <= 0) return &milestones().front();
    for (const Milestone& row : milestones())
        if (row.order == order) return &row;
    return nullptr;
}

}  // namespace

void LevelManager::ResetChances() {
    ResetChances(currentChance);
    ResetChances(accumulatorChance);
}

LevelManager::ChanceMap& LevelManager::ResetChances(ChanceMap& d) {
    for (const auto& [type, candy] : Candy::DATA) d[type] = 0;
    return d;
}

const Candy* LevelManager::ResearchNewCandy(std::int32_t order) const {
    // The starting row names the starter candy.
    const Milestone* row = milestoneFor(order);
    return row ? &Candy::DATA[row->newCandy] : nullptr;
}

void LevelManager::Setup(std::int32_t order) {
    const Milestone* row = milestoneFor(order);
    if (!row) return;
    currentChance[row->newCandy] = 100;
    for (const auto& [type, increment] : row->accumulatorChance)
        accumulatorChance[type] = increment;
    accumulatorEach = 2;
    accumulatorIngredient = 1;
    accumulatorMinMagicStoneReward = row->accumulatorMinMagicStoneReward;
    accumulatorMaxMagicStoneReward = row->accumulatorMaxMagicStoneReward;
    accumulatorTimer = row->accumulatorTimer;
    currentMaxIngredient = row->currentMaxIngredient;
    currentMaxTimer = row->currentMaxTimer;
    if (order > 0) return;
    // Rewards and buffs start over only with a game.
    currentMinMagicStoneReward = 0;
    currentMaxMagicStoneReward = 1;
    aBuffTimeSlow = 1;
    aBuffGuard = 0;
    cBuffTimeSlow = 1;
    cBuffGuard = 1;
}

void LevelManager::Calculate(std::int32_t order) {
    // 64-bit difference: no overflow for counts far apart.
    const std::int64_t behind = std::int64_t{lastAccumulatorOrder} - order;
    if (behind > accumulatorEach) return;
    currentMaxIngredient += accumulatorIngredient;
    currentMinMagicStoneReward += accumulatorMinMagicStoneReward;
    currentMaxMagicStoneReward += accumulatorMaxMagicStoneReward;
    cBuffTimeSlow += aBuffTimeSlow;
    cBuffGuard += aBuffGuard;
    currentMaxTimer += accumulatorTimer;
    for (const auto& [type, increment] : accumulatorChance) {
        if (increment == 0) continue;
        std::int32_t& weight = currentChance[type];
        weight += increment;
        engine::log::info("Calculate currentChance {0} = {1}", type, weight);
    }
    lastAccumulatorOrder = order;
}

std::int32_t LevelManager::Number(DifficultyNumber number) const {
    switch (number) {
        case DifficultyNumber::cBuffGuard:
            return cBuffGuard;
        case DifficultyNumber::cBuffTimeSlow:
            return cBuffTimeSlow;
        case DifficultyNumber::none:
            break;
    }
    return 0;
}

// The tunables can be set from the scene; the maps are filled at run time.
BREW_COMPONENT(LevelManager, "LevelManager") {
    type.field("lastAccumulatorOrder", &LevelManager::lastAccumulatorOrder)
        .field("accumulatorEach", &LevelManager::accumulatorEach)
        .field("accumulatorIngredient", &LevelManager::accumulatorIngredient)
        .field("accumulatorMinMagicStoneReward", &LevelManager::accumulatorMinMagicStoneReward)
        .field("accumulatorMaxMagicStoneReward", &LevelManager::accumulatorMaxMagicStoneReward)
        .field("accumulatorTimer", &LevelManager::accumulatorTimer)
        .field("currentMaxIngredient", &LevelManager::currentMaxIngredient)
        .field("currentMaxTimer", &LevelManager::currentMaxTimer)
        .field("currentMinMagicStoneReward", &LevelManager::currentMinMagicStoneReward)
        .field("currentMaxMagicStoneReward", &LevelManager::currentMaxMagicStoneReward)
        .field("aBuffTimeSlow", &LevelManager::aBuffTimeSlow)
        .field("aBuffGuard", &LevelManager::aBuffGuard)
        .field("cBuffTimeSlow", &LevelManager::cBuffTimeSlow)
        .field("cBuffGuard", &LevelManager::cBuffGuard);
}

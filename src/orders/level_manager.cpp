/*
 * Keeps the numbers that set a game's difficulty: candy weights, ingredient and time limits, stone
 * rewards and buff values. Setup overwrites them from the milestone row of an order count, while
 * Calculate adds the current increments on top. Setup writes just the candies its row names, so
 * ResetChances has to come first when weights of an earlier game must not carry over.
 */
#include "orders/level_manager.hpp"

#include <algorithm>

#include "catalogue/catalogue.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"

namespace {

// The milestone row for this count of completed orders; every count of 0 or less is the
// start of a game.
const catalogue::Milestone* milestoneFor(std::int32_t order) {
    const std::int32_t at = std::max(order, 0);
    // The match is exact, not the nearest row below: with rows at 0 and 5, a count of 3 finds
    // nothing.
    for (const catalogue::Milestone& row : catalogue::shipped().milestones)
        if (row.order == at) return &row;
    return nullptr;
}

}  // namespace

void LevelManager::ResetChances() {
    ResetChances(currentChance);
    ResetChances(accumulatorChance);
}

LevelManager::ChanceMap& LevelManager::ResetChances(ChanceMap& d) {
    // Indexing also creates missing entries, so afterwards every candy in the table has a weight,
    // even if it is 0.
    for (const auto& [type, candy] : Candy::DATA) d[type] = 0;
    return d;
}

const Candy* LevelManager::ResearchNewCandy(std::int32_t order) const {
    // The starting row names the starter candy.
    const catalogue::Milestone* row = milestoneFor(order);
    // Null means that this count brings no new candy, so callers must check before using the
    // result.
    return row ? &Candy::DATA[row->newCandy] : nullptr;
}

void LevelManager::Setup(std::int32_t order) {
    const catalogue::Milestone* row = milestoneFor(order);
    // Between milestones nothing changes, and the values built up so far stay in force.
    if (!row) return;
    // Assigned, not added: a weight that had already grown for this candy is replaced.
    currentChance[row->newCandy] = row->newCandyChance;
    // Candies the row leaves out keep the increment an earlier milestone gave them.
    for (const catalogue::ChanceStep& step : row->accumulatorChance)
        accumulatorChance[step.candy] = step.add;
    accumulatorEach = row->accumulatorEach;
    accumulatorIngredient = row->accumulatorIngredient;
    accumulatorMinMagicStoneReward = row->accumulatorMinMagicStoneReward;
    accumulatorMaxMagicStoneReward = row->accumulatorMaxMagicStoneReward;
    accumulatorTimer = row->accumulatorTimer;
    currentMaxIngredient = row->currentMaxIngredient;
    currentMaxTimer = row->currentMaxTimer;
    // Later milestones stop here, so the rewards and buff values raised by Calculate survive them.
    if (order > 0) return;
    // Rewards and buffs start over only with a game.
    const catalogue::GameStart& start = catalogue::shipped().gameStart;
    currentMinMagicStoneReward = start.currentMinMagicStoneReward;
    currentMaxMagicStoneReward = start.currentMaxMagicStoneReward;
    aBuffTimeSlow = start.aBuffTimeSlow;
    aBuffGuard = start.aBuffGuard;
    cBuffTimeSlow = start.cBuffTimeSlow;
    cBuffGuard = start.cBuffGuard;
}

void LevelManager::Calculate(std::int32_t order) {
    // 64-bit difference: no overflow for counts far apart.
    const std::int64_t behind = std::int64_t{lastAccumulatorOrder} - order;
    if (behind > accumulatorEach) return;
    currentMaxIngredient += accumulatorIngredient;
    currentMinMagicStoneReward += accumulatorMinMagicStoneReward;
    currentMaxMagicStoneReward += accumulatorMaxMagicStoneReward;
    // The "a" values are the steps and the "c" values the running totals: a total of 10 with a
    // step of 2 becomes 12, then 14.
    cBuffTimeSlow += aBuffTimeSlow;
    cBuffGuard += aBuffGuard;
    currentMaxTimer += accumulatorTimer;
    for (const auto& [type, increment] : accumulatorChance) {
        // A zero step is skipped before the lookup below, so it neither creates a weight entry nor
        // writes a log line.
        if (increment == 0) continue;
        // A candy without a weight yet is created at 0, so a step of 5 leaves it at 5.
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
    // Reached for none and for a value outside the listed cases, so both read as 0.
    return 0;
}

// The tunables can be set from the scene; the maps are filled at run time.
BREW_COMPONENT(LevelManager, "LevelManager") {
    // When a starting row exists, Setup for an order of 0 or less replaces all of these scene
    // values except lastAccumulatorOrder.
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

/*
 * Checks how the difficulty settings and candy weights grow with the number of completed orders.
 * For each count Setup sets the starting values and increments of a milestone, and Calculate then
 * adds the increments to the running values, so the calls must come in that order and without
 * gaps. ResearchNewCandy only reports which candy a count unlocks and changes nothing.
 * ResetChances gives every candy an entry at zero before the first order.
 */
#include "orders/level_manager.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

namespace {

using C = Candy;

struct Expected {
    int n;
    int maxIngredient;
    float maxTimer;
    int minReward, maxReward;
    int timeSlow, guard;
    std::map<Candy::TYPE, int> chances;  // the non-zero entries
};

// The chance maps hold an entry for every candy, most of them zero early on. Dropping those keeps
// the expected tables short.
std::map<Candy::TYPE, int> nonZero(const LevelManager::ChanceMap& chances) {
    std::map<Candy::TYPE, int> out;
    for (const auto& [type, weight] : chances)
        if (weight != 0) out[type] = weight;
    return out;
}

TEST(LevelManager, ProgressionOverAGame) {
    // A new candy starts at 120 and gains 20 per order, then 10 after the next milestone and 1
    // after the one following. ABBRA has 120 at 2, 300 at 11 after nine steps of 20, 310 at 12,
    // and 381 at 20 after seven steps of 10 and one of 1. Ingredients and timer climb between
    // milestones and fall back at each: 12 and 23 at 11, but 3 and 5 at 12.
    const std::vector<Expected> table = {
        {0, 2, 6.0f, 1, 2, 2, 1, {{C::PEANUT_BUTTER, 120}}},
        {1, 3, 8.0f, 2, 3, 3, 1, {{C::PEANUT_BUTTER, 140}}},
        {2, 3, 5.0f, 3, 4, 4, 1, {{C::PEANUT_BUTTER, 150}, {C::ABBRA, 120}}},
        {11, 12, 23.0f, 12, 13, 13, 1, {{C::PEANUT_BUTTER, 240}, {C::ABBRA, 300}}},
        {12, 3, 5.0f, 13, 14, 14, 1, {{C::PEANUT_BUTTER, 241}, {C::ABBRA, 310}, {C::SPWEEN, 120}}},
        {20,
         4,
         6.0f,
         22,
         23,
         22,
         1,
         {{C::PEANUT_BUTTER, 249}, {C::ABBRA, 381}, {C::SPWEEN, 270}, {C::COLORADO, 120}}},
        {30,
         5,
         7.0f,
         43,
         44,
         32,
         1,
         {{C::PEANUT_BUTTER, 259},
          {C::ABBRA, 391},
          {C::SPWEEN, 361},
          {C::COLORADO, 310},
          {C::TEENY, 120}}},
        {50,
         7,
         9.0f,
         104,
         105,
         52,
         1,
         {{C::PEANUT_BUTTER, 279},
          {C::ABBRA, 411},
          {C::SPWEEN, 381},
          {C::COLORADO, 501},
          {C::TEENY, 510},
          {C::HEDDY_S_LOAK, 120}}},
    };
    LevelManager lm;
    lm.ResetChances();
    engine::log::Capture quiet;
    auto row = table.begin();
    for (int n = 0; row != table.end(); ++n) {
        lm.ResearchNewCandy(n);
        lm.Setup(n);
        lm.Calculate(n);
        // Counts without a row are still played through above, because each result builds on the
        // one before.
        if (n != row->n) continue;
        SCOPED_TRACE("after " + std::to_string(n) + " completed orders");
        EXPECT_EQ(lm.currentMaxIngredient, row->maxIngredient);
        EXPECT_FLOAT_EQ(lm.currentMaxTimer, row->maxTimer);
        EXPECT_EQ(lm.currentMinMagicStoneReward, row->minReward);
        EXPECT_EQ(lm.currentMaxMagicStoneReward, row->maxReward);
        EXPECT_EQ(lm.cBuffTimeSlow, row->timeSlow);
        EXPECT_EQ(lm.cBuffGuard, row->guard);
        EXPECT_EQ(nonZero(lm.currentChance), row->chances);
        // Candies still locked keep their entry at zero and are not removed.
        EXPECT_EQ(lm.currentChance.size(), Candy::DATA.size());
        EXPECT_EQ(lm.lastAccumulatorOrder, n);
        ++row;
    }
}

TEST(LevelManager, CandyUnlockedAtEachCount) {
    const LevelManager lm;
    // A count of zero or less gives the starter candy, a milestone gives its own candy, and the
    // counts next to a milestone give null. The pointers are compared, so the result must be the
    // entry in the table and not a copy.
    const std::vector<std::pair<int, const Candy*>> cases = {
        {-5, &C::StarterCandy()},
        {0, &C::StarterCandy()},
        {1, nullptr},
        {2, &C::DATA[C::ABBRA]},
        {12, &C::DATA[C::SPWEEN]},
        {13, nullptr},
        {20, &C::DATA[C::COLORADO]},
        {30, &C::DATA[C::TEENY]},
        {50, &C::DATA[C::HEDDY_S_LOAK]},
        {51, nullptr},
    };
    for (const auto& [order, candy] : cases) EXPECT_EQ(lm.ResearchNewCandy(order), candy) << order;
}

TEST(LevelManager, SetupOffAMilestoneChangesNothing) {
    LevelManager lm;
    lm.ResetChances();
    lm.Setup(0);
    // Copies taken after a real milestone, so that the comparison runs against values in use and
    // not just the defaults.
    const LevelManager::ChanceMap chances = lm.currentChance, accumulators = lm.accumulatorChance;
    const int ingredients = lm.currentMaxIngredient, reward = lm.currentMaxMagicStoneReward;
    const float timer = lm.currentMaxTimer, step = lm.accumulatorTimer;
    // 7 lies between the milestones 2 and 12.
    lm.Setup(7);
    EXPECT_EQ(lm.currentChance, chances);
    EXPECT_EQ(lm.accumulatorChance, accumulators);
    EXPECT_EQ(lm.currentMaxIngredient, ingredients);
    EXPECT_EQ(lm.currentMaxMagicStoneReward, reward);
    EXPECT_EQ(lm.currentMaxTimer, timer);
    EXPECT_EQ(lm.accumulatorTimer, step);
}

// The other candies have no increment yet, so they must not add lines reading zero.
TEST(LevelManager, FirstOrderLogsOneWeight) {
    LevelManager lm;
    lm.ResetChances();
    engine::log::Capture log;
    lm.ResearchNewCandy(0);
    lm.Setup(0);
    lm.Calculate(0);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Calculate currentChance PEANUT_BUTTER = 120"});
}

TEST(LevelManager, CalculateLogsEveryGrowingCandyInTypeOrder) {
    LevelManager lm;
    lm.ResetChances();
    for (int n = 0; n < 12; ++n) {
        // Lives for one pass, so the lines of these twelve orders do not end up in the log checked
        // below.
        engine::log::Capture quiet;
        lm.Setup(n);
        lm.Calculate(n);
    }
    engine::log::Capture log;
    lm.Setup(12);
    lm.Calculate(12);
    // At 12 the two older candies have just dropped to smaller increments: 240 + 1 and 300 + 10.
    // SPWEEN joins with its first 120.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "Calculate currentChance PEANUT_BUTTER = 241",
                               "Calculate currentChance ABBRA = 310",
                               "Calculate currentChance SPWEEN = 120",
                           }));
}

TEST(LevelManager, CalculateSkipsAnOrderFarBehindTheLastOne) {
    LevelManager lm;
    lm.ResetChances();
    engine::log::Capture log;
    lm.lastAccumulatorOrder = 10;
    lm.Calculate(7);  // 3 behind, more than accumulatorEach (2)
    // Still the value a new LevelManager starts with, so the skipped call added nothing.
    EXPECT_EQ(lm.currentMaxIngredient, 5);
    EXPECT_EQ(lm.lastAccumulatorOrder, 10);
    lm.Calculate(8);  // 2 behind: still accumulated
    EXPECT_EQ(lm.currentMaxIngredient, 6);
    // One step of 1 on top of the initial 3. The last order moves back from 10 to 8, since an
    // accepted count is stored even when it is lower.
    EXPECT_FLOAT_EQ(lm.currentMaxTimer, 4.0f);
    EXPECT_EQ(lm.lastAccumulatorOrder, 8);
    EXPECT_TRUE(log.texts().empty()) << "no candy has an increment before the first Setup";
}

TEST(LevelManager, ResetChancesFillsTheSameMapWithEveryCandy) {
    LevelManager::ChanceMap d;
    LevelManager::ChanceMap& back = LevelManager::ResetChances(d);
    EXPECT_EQ(&back, &d);
    ASSERT_EQ(d.size(), 21u);
    // The keys must come in order and without a gap, from 0 to 20.
    int expectedKey = 0;
    for (const auto& [type, weight] : d) {
        EXPECT_EQ(type, expectedKey++);
        EXPECT_EQ(weight, 0);
    }
    // An entry that already has a weight must be set back to zero, not just left because its key
    // exists.
    d[C::TEENY] = 55;
    LevelManager::ResetChances(d);
    EXPECT_EQ(d[C::TEENY], 0);

    // The member form clears the object's own two maps, the weights and their increments.
    LevelManager lm;
    lm.currentChance[C::ABBRA] = 9;
    lm.ResetChances();
    EXPECT_EQ(nonZero(lm.currentChance).size(), 0u);
    EXPECT_EQ(lm.currentChance.size(), 21u);
    EXPECT_EQ(lm.accumulatorChance.size(), 21u);
}

TEST(LevelManager, AsASceneComponentItWakesWithEveryCandyAtZero) {
    engine::World world;
    // Sets two fields and leaves the others out, which must then keep their defaults, such as the
    // timer of 3.
    const engine::Template t{"Test/Level", nlohmann::json::parse(R"({
        "name": "Level",
        "components": [{"type": "LevelManager", "currentMaxIngredient": 9, "accumulatorTimer": 0.5}]
    })")};
    engine::SceneObject* obj = engine::instantiate(world, t);
    ASSERT_NE(obj, nullptr);
    LevelManager* lm = obj->get<LevelManager>();
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(lm->currentMaxIngredient, 9);
    EXPECT_EQ(lm->accumulatorTimer, 0.5f);
    EXPECT_EQ(lm->currentMaxTimer, 3.0f);
    // Nobody calls ResetChances here: the component has to fill both maps itself when it wakes, or
    // they would be empty.
    EXPECT_EQ(lm->currentChance.size(), Candy::DATA.size());
    EXPECT_EQ(lm->accumulatorChance.size(), Candy::DATA.size());
    EXPECT_EQ(nonZero(lm->currentChance).size(), 0u);
}

}  // namespace

/*
 * Checks how orders are generated, which dialog lines they draw from and how reward buffs merge.
 * Most order tests bring a LevelManager to a chosen difficulty, seed the shared random generator,
 * call Order::Generate and compare the order's fields and its captured log lines. The manager is
 * an input that tests bend by hand, through its chance map, ingredient count, timer or reward
 * bounds, after the difficulty steps have run, since a later step could overwrite those values.
 * Seeding must come before the draw it is meant to fix, because the generator's state carries over
 * from one call to the next. Distributions are judged by a chi-square limit instead of exact
 * counts.
 */
#include "orders/order.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "orders/game_utils.hpp"
#include "orders/level_manager.hpp"
#include "orders/order_dialog.hpp"
#include "support/chi_square.hpp"

namespace {

using I = Ingredient;

// Lines go to the captures; the console stays readable.
const bool quietLog = (engine::log::setQuiet(true), true);

// A level manager after the difficulty steps for n completed orders, as a game leaves it.
void advanceTo(LevelManager& lm, int n) {
    engine::log::Capture quiet;
    lm.ResetChances();
    // The bound is inclusive, so n = 0 still runs one pass and n = 2 runs passes 0, 1 and 2. The
    // passes build on the same manager, so they are replayed in order instead of jumping straight
    // to n.
    for (int i = 0; i <= n; ++i) {
        lm.ResearchNewCandy(i);
        lm.Setup(i);
        lm.Calculate(i);
    }
}

// Makes the candy draw certain: the reset hands back the map it worked on, and the one weight of
// 100 is written through that result. Call it after advanceTo, which resets and recalculates the
// chances.
void onlyCandy(LevelManager& lm, Candy::TYPE type) {
    LevelManager::ResetChances(lm.currentChance)[type] = 100;
}

// The capture lives until the order has been built, so loops over thousands of orders leave no
// lines in an outer capture or on the console.
Order generateQuietly(LevelManager& lm) {
    engine::log::Capture quiet;
    return Order::Generate(lm);
}

// Takes a copy, so the caller's order of ingredients stays as drawn. Comparing two sorted lists
// ignores order but still counts repeats.
std::vector<I::TYPE> sorted(std::vector<I::TYPE> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Tests membership only. An ingredient drawn more often than the recipe lists it still passes.
bool inRecipe(const Candy& candy, I::TYPE t) {
    const auto& r = candy.basicIngredients;
    return std::find(r.begin(), r.end(), t) != r.end();
}

TEST(OrderGenerate, FirstOrderOfAGame) {
    LevelManager lm;
    advanceTo(lm, 0);
    std::set<std::vector<I::TYPE>> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::random::seed(seed);
        // A new capture for each seed, so the exact comparison below sees the three lines of one
        // order and nothing from the previous pass.
        engine::log::Capture log;
        const Order order = Order::Generate(lm);
        // Candies are compared by address: an order points at the shared candy entry and does not
        // hold a copy.
        ASSERT_EQ(order.candy, &Candy::StarterCandy());
        ASSERT_EQ(order.ingredients.size(), 2u);
        for (I::TYPE t : order.ingredients) EXPECT_TRUE(inRecipe(*order.candy, t));
        EXPECT_EQ(order.timer, 6.0f);
        EXPECT_EQ(order.rewardMagicStone, 1);
        // Must stop the test on null, since the next line dereferences the pointer to check that
        // it is the table entry for its own type.
        ASSERT_NE(order.character, nullptr);
        EXPECT_EQ(&Character::DATA[order.character->type], order.character);
        EXPECT_EQ(order.description.find("{{CANDY_NAME}}"), std::string::npos);
        EXPECT_EQ(log.texts(),
                  (std::vector<std::string>{
                      "Total Roulette Candy : 1",
                      "Selected from 1 Candy : Peanut Butter, Ingredient Types: 3, Total Random "
                      "Ingredients: 2",
                      "New Order Peanut Butter Need 3 Ingredient. Reward: 1 Timer: 6",
                  }));
        seen.insert(order.ingredients);
    }
    // Two picks from three recipe positions give at most 3 x 3 = 9 ordered pairs. Pairs without
    // repeats, ignoring order, would be at most 3, so more than 3 distinct results rule that out.
    EXPECT_GT(seen.size(), 3u) << "two independent picks, repeats allowed";
}

TEST(OrderGenerate, SecondOrderAsksForTheWholeRecipeShuffled) {
    LevelManager lm;
    advanceTo(lm, 1);
    std::set<std::vector<I::TYPE>> orders;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::random::seed(seed);
        engine::log::Capture log;
        const Order order = Order::Generate(lm);
        // Equality after sorting means each ingredient comes exactly as often as in the recipe,
        // which sampling with repeats would not keep up for 40 seeds.
        EXPECT_EQ(sorted(order.ingredients), sorted(Candy::StarterCandy().basicIngredients));
        EXPECT_EQ(order.timer, 8.0f);
        EXPECT_EQ(order.rewardMagicStone, 2);
        EXPECT_TRUE(log.contains("New Order Peanut Butter Need 3 Ingredient. Reward: 2 Timer: 8"));
        // The unsorted list goes in, so two deliveries of the same recipe in a different sequence
        // count as two.
        orders.insert(order.ingredients);
    }
    EXPECT_GT(orders.size(), 1u) << "the delivery order is shuffled";
}

// Candy and character are compared by address. The buff is compared by kind only, with -1 standing
// for no buff, so a difference in stack or stackTime goes unnoticed here.
bool sameOrder(const Order& a, const Order& b) {
    const auto buffOf = [](const Order& o) { return o.rewardBuff ? int(o.rewardBuff->buff) : -1; };
    return a.candy == b.candy && a.ingredients == b.ingredients && a.character == b.character &&
           a.rewardMagicStone == b.rewardMagicStone && a.timer == b.timer &&
           a.description == b.description && buffOf(a) == buffOf(b);
}

TEST(OrderGenerate, EveryDifficultyGivesOrdersItsNumbersAllowAndTheSeedDecidesThem) {
    for (int n : {0, 2, 11, 12, 30}) {
        LevelManager lm;
        advanceTo(lm, n);
        for (std::uint64_t seed = 100; seed < 110; ++seed) {
            SCOPED_TRACE("n " + std::to_string(n) + " seed " + std::to_string(seed));
            engine::random::seed(seed);
            const Order order = generateQuietly(lm);
            // The value drawn right after an order marks how far the generator has moved. If a
            // second run from the same seed used one draw more or less, its next value would
            // differ even when the orders look equal.
            const float next = engine::random::value();
            engine::random::seed(seed);
            EXPECT_TRUE(sameOrder(generateQuietly(lm), order)) << "the same seed, the same order";
            EXPECT_EQ(engine::random::value(), next) << "and the same number of draws";

            ASSERT_NE(order.candy, nullptr);
            EXPECT_GT(lm.currentChance.at(order.candy->type), 0) << "only candies in the draw";
            // A count of zero or below means the whole recipe, so the expected size then comes
            // from the candy.
            const std::size_t want = lm.currentMaxIngredient > 0
                                         ? std::size_t(lm.currentMaxIngredient)
                                         : order.candy->basicIngredients.size();
            EXPECT_EQ(order.ingredients.size(), want);
            for (I::TYPE t : order.ingredients) EXPECT_TRUE(inRecipe(*order.candy, t));
            EXPECT_GE(order.rewardMagicStone, lm.currentMinMagicStoneReward);
            // The upper reward bound is exclusive, except when the bounds meet: with both at 9 the
            // limit becomes max(9, 10) = 10, and a reward of 9 passes.
            EXPECT_LT(order.rewardMagicStone, std::max(lm.currentMaxMagicStoneReward,
                                                       lm.currentMinMagicStoneReward + 1));
            ASSERT_NE(order.character, nullptr);
            EXPECT_EQ(order.description.find("{{"), std::string::npos);
        }
    }
}

TEST(OrderGenerate, SamplesTheRecipeWhenTheCountDiffers) {
    LevelManager lm;
    advanceTo(lm, 0);
    onlyCandy(lm, Candy::ABBRA);
    const Candy& abbra = Candy::DATA[Candy::ABBRA];
    // Thirty orders give 90 picks for a count of 3 and 360 for a count of 12, enough for each
    // recipe position to turn up.
    for (int m : {3, 12}) {
        lm.currentMaxIngredient = m;
        std::set<I::TYPE> used;
        engine::random::seed(m);
        for (int i = 0; i < 30; ++i) {
            const Order order = generateQuietly(lm);
            ASSERT_EQ(order.candy, &abbra);
            ASSERT_EQ(order.ingredients.size(), std::size_t(m));
            for (I::TYPE t : order.ingredients) ASSERT_TRUE(inRecipe(abbra, t));
            used.insert(order.ingredients.begin(), order.ingredients.end());
        }
        // The set holds distinct ingredients, so this equality also relies on Abbra's recipe
        // listing no ingredient twice.
        EXPECT_EQ(used.size(), abbra.basicIngredients.size()) << "every position can be drawn";
    }
}

TEST(OrderGenerate, NoCountAsksForExactlyTheRecipe) {
    LevelManager lm;
    advanceTo(lm, 0);
    onlyCandy(lm, Candy::HEDDY_S_LOAK);
    for (int m : {0, -4}) {
        lm.currentMaxIngredient = m;
        // Gives the two counts different seeds: 50 for 0 and 54 for -4.
        engine::random::seed(50 - m);
        const Order order = generateQuietly(lm);
        EXPECT_EQ(sorted(order.ingredients),
                  sorted(Candy::DATA[Candy::HEDDY_S_LOAK].basicIngredients));
    }
}

// Calls DrawIngredients directly with a hand-built candy, once with a count to sample and once
// with the count that means the whole recipe. Neither may pick from the empty list.
TEST(OrderGenerate, EmptyRecipeGivesNoIngredientsInsteadOfCrashing) {
    const Candy hollow(Candy::HOLLOW, "", "Hollow", {});
    EXPECT_TRUE(Order::DrawIngredients(hollow, 3).empty());
    EXPECT_TRUE(Order::DrawIngredients(hollow, 0).empty());
}

TEST(OrderGenerate, RewardBuffKindsCarryTheDifficultysNumbers) {
    LevelManager lm;
    advanceTo(lm, 2);
    // The literals 4 and 1 expected in the loop rest on these two values, so a change in the
    // difficulty numbers stops the test here with a clear cause.
    ASSERT_EQ(lm.cBuffTimeSlow, 4);
    ASSERT_EQ(lm.cBuffGuard, 1);
    std::vector<int> counts(4, 0);  // time slow, guard, combo, none
    engine::random::seed(2024);
    for (int i = 0; i < 11000; ++i) {
        const Order order = generateQuietly(lm);
        const ActiveBuff* buff = order.rewardBuff.get();
        if (!buff) {
            ++counts[3];
            continue;
        }
        // Time slow carries only a duration, guard only a stack, and the combo both. The unused
        // number must stay zero.
        switch (buff->buff) {
            case Buff::TIME_SLOW:
                ++counts[0];
                ASSERT_EQ(buff->stack, 0);
                ASSERT_EQ(buff->stackTime, 4.0f);
                break;
            case Buff::GUARD:
                ++counts[1];
                ASSERT_EQ(buff->stack, 1);
                ASSERT_EQ(buff->stackTime, 0.0f);
                break;
            case Buff::COMBO_TIME_SHOW_GUARD:
                ++counts[2];
                ASSERT_EQ(buff->stack, 1);
                ASSERT_EQ(buff->stackTime, 4.0f);
                break;
            default:
                FAIL() << "unexpected reward buff " << enumName(buff->buff);
        }
    }
    // Weights 40, 40, 20 and 10 add up to 110, so 11000 orders should give about 4000, 4000, 2000
    // and 1000. Four bins leave three degrees of freedom.
    EXPECT_LT(test_support::chiSquare(counts, {40 / 110.0, 40 / 110.0, 20 / 110.0, 10 / 110.0}),
              test_support::chiSquareLimit(3));
}

TEST(OrderGenerate, DescriptionNamesTheCandyEverywhere) {
    LevelManager lm;
    advanceTo(lm, 0);
    onlyCandy(lm, Candy::HEDDY_S_LOAK);
    engine::random::seed(1);
    for (int i = 0; i < 2000; ++i) {
        const Order order = generateQuietly(lm);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The wanted line holds the placeholder twice, which shows that both are replaced.
        if (order.description.rfind("I love the smell of", 0) != 0) continue;
        EXPECT_EQ(
            order.description,
            "I love the smell of Heddy's Loak its so refreshing. Please get me Heddy's Loak.");
        return;
    }
    FAIL() << "line 13 never came up";
}

// The manager is used without ResetChances, so its chance map starts empty. Generate fills the
// caller's own map, giving the starter candy the whole weight.
TEST(OrderGenerate, EmptyChanceMapIsRepairedInPlace) {
    LevelManager lm;
    engine::random::seed(3);
    engine::log::Capture log;
    const Order order = Order::Generate(lm);
    EXPECT_EQ(order.candy, &Candy::StarterCandy());
    // Checked before the lookups below, because operator[] would insert a missing candy and hide a
    // gap.
    ASSERT_EQ(lm.currentChance.size(), Candy::DATA.size());
    EXPECT_EQ(lm.currentChance[Candy::PEANUT_BUTTER], 100);
    EXPECT_EQ(lm.currentChance[Candy::ABBRA], 0);
    EXPECT_EQ(log.texts().front(), "Total Roulette Candy : 1");
    EXPECT_EQ(lm.accumulatorChance.size(), 0u) << "only the chance map is repaired";
}

// Unlike an empty map, a reset one has entries but no weight. The log then reports 0 candies in
// the draw, yet the order still gets the starter candy.
TEST(OrderGenerate, AllZeroWeightsFallBackToTheStarterCandy) {
    LevelManager lm;
    lm.ResetChances();
    engine::random::seed(4);
    engine::log::Capture log;
    const Order order = Order::Generate(lm);
    EXPECT_EQ(order.candy, &Candy::StarterCandy());
    EXPECT_EQ(log.texts().front(), "Total Roulette Candy : 0");
    EXPECT_EQ(
        log.texts()[1],
        "Selected from 0 Candy : Peanut Butter, Ingredient Types: 3, Total Random Ingredients: 5");
}

TEST(OrderGenerate, TimerPrintsInShortestForm) {
    LevelManager lm;
    advanceTo(lm, 0);
    lm.currentMaxTimer = 7.25f;
    lm.currentMinMagicStoneReward = lm.currentMaxMagicStoneReward = 9;  // equal bounds: the lower
    // No seed is needed: one candy is in the draw and the reward bounds are equal, so the checked
    // values do not depend on chance.
    engine::log::Capture log;
    const Order order = Order::Generate(lm);
    EXPECT_EQ(order.rewardMagicStone, 9);
    EXPECT_EQ(log.texts()[2], "New Order Peanut Butter Need 3 Ingredient. Reward: 9 Timer: 7.25");
}

TEST(OrderDialog, TwentyLinesDrawnEvenly) {
    ASSERT_EQ(OrderDialog::DATA.size(), 20u);
    EXPECT_EQ(
        OrderDialog::DATA[13],
        "I love the smell of {{CANDY_NAME}} its so refreshing. Please get me {{CANDY_NAME}}.");
    EXPECT_EQ(
        OrderDialog::DATA[0],
        "i just saw a delicious looking peanut while on a market. Can i get a delicious peanut "
        "candy?");
    EXPECT_EQ(OrderDialog::DATA[19],
              "My friends said that {{CANDY_NAME}} is so delicious. Please make some for me.");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(OrderDialog::DATA[i].find("{{"), std::string_view::npos) << i;

    // GetRandom returns a text, so this map leads back to its index. Two equal lines would share
    // one index and leave another bin empty, and a text outside the table makes at() throw.
    std::map<std::string_view, int> index;
    for (int i = 0; i < 20; ++i) index[OrderDialog::DATA[i]] = i;
    std::vector<int> counts(20, 0);
    engine::random::seed(99);
    for (int i = 0; i < 40000; ++i) ++counts[index.at(OrderDialog::GetRandom())];
    // Each line is expected 40000 / 20 = 2000 times, and twenty bins leave 19 degrees of freedom.
    EXPECT_LT(test_support::chiSquare(counts, test_support::uniformShares(20)),
              test_support::chiSquareLimit(19));
}

TEST(ActiveBuff, StartsEmptyAndMerges) {
    ActiveBuff buff(Buff::COMBO_TIME_SHOW_GUARD);
    EXPECT_EQ(buff.stack, 0);
    EXPECT_EQ(buff.stackTime, 0.0f);
    ActiveBuff more(Buff::COMBO_TIME_SHOW_GUARD);
    more.stack = 2;
    more.stackTime = 1.5f;
    // Merging adds both numbers: the stack goes 0, 2, 4 and the time 0, 1.5, 3. These fractions
    // are exact in binary, so plain equality works.
    buff.Merge(more);
    buff.Merge(more);
    EXPECT_EQ(buff.stack, 4);
    EXPECT_EQ(buff.stackTime, 3.0f);
    EXPECT_EQ(more.stack, 2) << "the merged-in buff is left as it was";
}

}  // namespace

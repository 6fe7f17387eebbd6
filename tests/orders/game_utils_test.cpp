/*
 * Checks the random, splitting and geometry helpers against fixed tables, replayed draws and
 * statistics. The random helpers share one global generator, so tests seed it first and then
 * either repeat the same draws by hand or compare many outcomes with the expected shares. Because
 * that state is shared, the number and order of draws count as part of a helper's behaviour, and
 * some tests check that nothing was drawn at all. RandomValues is the exception and leaves the
 * global generator alone.
 */
#include "orders/game_utils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <ranges>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/random.hpp"
#include "support/chi_square.hpp"

namespace {

using test_support::chiSquare;
using test_support::chiSquareLimit;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// True when the global generator is where a fresh seed(s) would put it.
bool generatorUntouchedSince(std::uint64_t s) {
    // Takes the next value, seeds again and compares it with the first value of that seed; a
    // single draw in between would shift the sequence. The call itself reseeds and draws, so it
    // belongs at the end of a test.
    const float next = engine::random::value();
    engine::random::seed(s);
    return engine::random::value() == next;
}

TEST(WeightedIndex, FixedOutcomes) {
    struct Case {
        const char* what;
        std::vector<float> weights;
        int expected;
    };
    // -1 means that no entry can be chosen. An infinite weight wins outright, and a NaN makes the
    // sum NaN, so even the valid 2 and 5 beside it are not picked.
    const std::vector<Case> cases = {
        {"empty", {}, -1},
        {"all zero", {0, 0, 0}, -1},
        {"negative and zero", {-4, 0}, -1},
        {"one positive", {0, 5, 0}, 1},
        {"infinity wins", {3, kInf, 7}, 1},
        {"first infinity wins", {kInf, kInf}, 0},
        {"NaN poisons the total", {kNaN, 5}, -1},
        {"NaN among positives", {2, kNaN, 5}, -1},
    };
    // Every case runs 200 times, because a wrong random pick could match the expected index once
    // by luck.
    engine::random::seed(11);
    for (const Case& c : cases)
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(GameUtils::GetRandomWeightedIndex(c.weights), c.expected) << c.what;
    EXPECT_EQ(GameUtils::GetRandomWeightedIndex(std::span<const float>{}), -1) << "none";
}

TEST(WeightedIndex, InfinityAndEmptyInputsDrawNothing) {
    const std::vector<float> infinite = {3, kInf, 7};
    engine::random::seed(5);
    GameUtils::GetRandomWeightedIndex(infinite);
    GameUtils::GetRandomWeightedIndex({});
    EXPECT_TRUE(generatorUntouchedSince(5));
}

// Each share is the weight over the total, so 40 of 110 should come up in about 36% of the draws.
// Few entries and many draws keep the expected counts large, as the chi-square test needs.
TEST(WeightedIndex, FollowsTheWeights) {
    struct Case {
        std::vector<float> weights;
        std::vector<double> shares;
    };
    const std::vector<Case> cases = {
        {{100, 100, 100}, {1 / 3.0, 1 / 3.0, 1 / 3.0}},
        {{1, 3, 6}, {0.1, 0.3, 0.6}},
        {{40, 40, 20, 10}, {40 / 110.0, 40 / 110.0, 20 / 110.0, 10 / 110.0}},
    };
    engine::random::seed(1234);
    for (const Case& c : cases) {
        std::vector<int> counts(c.weights.size(), 0);
        for (int i = 0; i < 40000; ++i) {
            const int index = GameUtils::GetRandomWeightedIndex(c.weights);
            // Has to stop the test before the count: an index of -1 would write in front of the
            // vector.
            ASSERT_GE(index, 0);
            ++counts[index];
        }
        // The limit is taken for one degree of freedom less than there are entries, since the
        // counts must add up to the number of draws: 3 for four weights.
        EXPECT_LT(chiSquare(counts, c.shares), chiSquareLimit(int(c.shares.size()) - 1));
    }
}

TEST(WeightedIndex, ZeroEntriesAreNeverChosen) {
    // Zeros at the start, in the middle and at the end cover the places where a running sum could
    // stop on an entry without weight.
    const std::vector<float> weights = {0, 2, 0, 2, 0};
    engine::random::seed(3);
    for (int i = 0; i < 2000; ++i) {
        const int index = GameUtils::GetRandomWeightedIndex(weights);
        ASSERT_TRUE(index == 1 || index == 3) << index;
    }
}

TEST(ShuffleList, ShortListsAreLeftAloneWithoutDraws) {
    std::vector<int> none;
    std::vector<int> one = {42};
    engine::random::seed(9);
    GameUtils::ShuffleList(none);
    GameUtils::ShuffleList(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_TRUE(generatorUntouchedSince(9));
}

TEST(ShuffleList, SwapsEachPositionWithALaterOneInTurn) {
    std::vector<char> list = {'a', 'b', 'c', 'd', 'e'};
    engine::random::seed(21);
    GameUtils::ShuffleList(list);
    // The draw that follows the shuffle, kept to compare how far the generator has moved.
    const float after = engine::random::value();

    std::vector<char> expected = {'a', 'b', 'c', 'd', 'e'};
    engine::random::seed(21);
    // The upper end of range is exclusive, so position i swaps with one of i to 4 and may stay
    // where it is. The last position has no partner left, which makes four draws for five entries.
    for (int i = 0; i < 4; ++i) std::swap(expected[i], expected[engine::random::range(i, 5)]);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(engine::random::value(), after) << "n - 1 draws for n entries";
}

TEST(ShuffleList, EveryPermutationIsEquallyLikely) {
    engine::random::seed(77);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 60000; ++i) {
        std::vector<int> list = {0, 1, 2};
        GameUtils::ShuffleList(list);
        ++seen[list];
    }
    // A permutation that never came up would be missing from the map, and the counts would no
    // longer line up with six equal shares of about 10000 each.
    ASSERT_EQ(seen.size(), 6u);
    std::vector<int> counts;
    for (const auto& [perm, n] : seen) counts.push_back(n);
    EXPECT_LT(chiSquare(counts, test_support::uniformShares(6)), chiSquareLimit(5));

    // Two entries take a single draw, so a bias in that draw shows up directly.
    std::vector<int> pairCounts(2, 0);
    for (int i = 0; i < 20000; ++i) {
        std::vector<char> pair = {'A', 'B'};
        GameUtils::ShuffleList(pair);
        ++pairCounts[pair[0] == 'A' ? 0 : 1];
    }
    EXPECT_LT(chiSquare(pairCounts, test_support::uniformShares(2)), chiSquareLimit(1));
}

TEST(SplitEqually, Examples) {
    using V = std::vector<std::int32_t>;
    struct Case {
        std::int32_t amount, splitInto;
        V expected;
    };
    // Up to splitInto, an amount is cut into ones, so 15 gives fifteen parts. Above it there are
    // ten parts, with the remainder handed out from the front: 23 is ten times 2 with 3 over, so
    // the first three become 3. Negative amounts mirror this.
    const std::vector<Case> cases = {
        {23, 20, {3, 3, 3, 2, 2, 2, 2, 2, 2, 2}},
        {21, 20, {3, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {15, 20, V(15, 1)},
        {20, 20, V(20, 1)},
        {-25, 20, {-3, -3, -3, -3, -3, -2, -2, -2, -2, -2}},
        {-3, 20, {-1, -1, -1}},
        {0, 20, {}},
        // Ten parts whatever splitInto is, even when some of them are 0.
        {5, 0, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {100, 50, V(10, 10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::SplitEqually(c.amount, c.splitInto), c.expected)
            << c.amount << " into " << c.splitInto;
}

TEST(SplitEqually, ExtremeAmountsStillSumUp) {
    // INT_MIN has no positive counterpart in 32 bits, so the split cannot simply work on the
    // absolute value. It gives -214748364 for each part with -8 over, which makes the first eight
    // parts one lower.
    for (std::int32_t amount : {INT_MIN, INT_MAX}) {
        const auto parts = GameUtils::SplitEqually(amount, 20);
        ASSERT_EQ(parts.size(), 10u);
        // Summed in 64 bits so that the check itself cannot overflow.
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), std::int64_t{0}), amount);
    }
}

TEST(FaceRotateTo, TurnsPlusXTowardsTheTarget) {
    struct Case {
        engine::Vec3 source, target, offset;
        float degrees;
    };
    // The angle comes from the x and y difference alone, plus the offset's z: from (2, 2) to (3,
    // 3) is 45 degrees, and 90 with an offset of 45 gives 135.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}, 90},
        {{0, 0, 0}, {-1, 0, 0}, {0, 0, 0}, 180},
        {{2, 2, 0}, {3, 3, 0}, {0, 0, 0}, 45},
        {{0, 0, 7}, {1, 0, -40}, {0, 0, 0}, 0},  // depth is ignored
        {{0, 0, 0}, {0, 1, 0}, {0, 0, 45}, 135},
    };
    for (const Case& c : cases) {
        const engine::Quat q = GameUtils::FaceRotateTo(c.source, c.target, c.offset);
        // Half a turn may be reported as 180 or -180, so only the size is compared here. The
        // rotated +X axis below settles the direction.
        EXPECT_NEAR(std::fabs(q.zDegrees()), c.degrees, 1e-3) << c.target.x << "," << c.target.y;
        const engine::Vec3 forward = q.rotate({1, 0, 0});
        const float a = c.degrees / 57.29578f;
        EXPECT_NEAR(forward.x, std::cos(a), 1e-5);
        EXPECT_NEAR(forward.y, std::sin(a), 1e-5);
        EXPECT_NEAR(forward.z, 0, 1e-5);
    }
}

TEST(FaceRotateTo, KeepsTheOffsetAboutXAndY) {
    // The turn of 90 degrees is added to the offset's z, while its x and y go through unchanged,
    // so the result equals the Euler angles (30, 60, 90).
    const engine::Quat q = GameUtils::FaceRotateTo({0, 0, 0}, {0, 1, 0}, {30, 60, 0});
    const engine::Quat expected = engine::Quat::fromEuler({30, 60, 90});
    EXPECT_NEAR(q.x, expected.x, 1e-6);
    EXPECT_NEAR(q.y, expected.y, 1e-6);
    EXPECT_NEAR(q.z, expected.z, 1e-6);
    EXPECT_NEAR(q.w, expected.w, 1e-6);
}

// The collider overload needs no more than a bounds() method, so these two small types are enough
// to reach its 2D and 3D forms.
struct Zone {
    engine::Bounds2 box;
    engine::Bounds2 bounds() const { return box; }
};
struct Volume {
    engine::Bounds3 box;
    engine::Bounds3 bounds() const { return box; }
};

TEST(RandomPointInCollider, DrawsXThenYInsideTheBox) {
    // Centre and half size: x runs from 5 to 15 and y from 18 to 22.
    const engine::Bounds2 box{{10, 20}, {5, 2}};
    engine::random::seed(4);
    const engine::Vec2 p = GameUtils::GetRandomPointInCollider(box);
    const engine::Vec2 fromZone = GameUtils::GetRandomPointInCollider(Zone{box});

    // The same seed replays the two draws in order. Drawing y before x would give another point,
    // although one still inside the box.
    engine::random::seed(4);
    const float x = engine::random::range(5.0f, 15.0f);
    const float y = engine::random::range(18.0f, 22.0f);
    EXPECT_EQ(p, (engine::Vec2{x, y}));
    EXPECT_TRUE(box.contains(fromZone));
    EXPECT_NE(p, fromZone);
}

TEST(RandomPointInCollider, ThreeDimensionsDrawXYZ) {
    const engine::Bounds3 box{{0, 0, 0}, {1, 2, 3}};
    engine::random::seed(8);
    const engine::Vec3 p = GameUtils::GetRandomPointInCollider(Volume{box});
    engine::random::seed(8);
    const float x = engine::random::range(-1.0f, 1.0f);
    const float y = engine::random::range(-2.0f, 2.0f);
    const float z = engine::random::range(-3.0f, 3.0f);
    EXPECT_EQ(p, (engine::Vec3{x, y, z}));
}

// Every comparison with NaN is false, so the second argument is returned whenever the first is not
// greater: (1, NaN) gives NaN but (NaN, 1) gives 1. Swapping the arguments can therefore change
// the result.
TEST(GetHighest, TiesAndNaNGiveTheSecond) {
    EXPECT_EQ(GameUtils::GetHighest(3.0f, 2.0f), 3.0f);
    EXPECT_EQ(GameUtils::GetHighest(2.0f, 3.0f), 3.0f);
    EXPECT_TRUE(std::isnan(GameUtils::GetHighest(1.0f, kNaN)));
    EXPECT_EQ(GameUtils::GetHighest(kNaN, 1.0f), 1.0f);
    EXPECT_EQ(GameUtils::GetHighest(-1, -5), -1);
    EXPECT_EQ(GameUtils::GetHighest(4, 4), 4);
}

TEST(RandomValues, EndlessDrawsOfTheMapsValues) {
    static_assert(std::ranges::input_range<RandomValueSequence<std::map<int, std::string>>>);
    const std::map<int, std::string> dict = {{1, "a"}, {2, "b"}, {3, "c"}};
    engine::random::seed(6);
    std::map<std::string, int> counts;
    // The sequence has no end of its own, so take is what stops this loop.
    for (const std::string& v : GameUtils::RandomValues(dict) | std::views::take(3000)) ++counts[v];
    // Checked before the lookups below, because operator[] adds a missing key and would hide a
    // value that never came up.
    EXPECT_EQ(counts.size(), 3u) << "every value comes up";
    EXPECT_EQ(counts["a"] + counts["b"] + counts["c"], 3000);
    EXPECT_TRUE(generatorUntouchedSince(6)) << "the global generator is not used";
}

TEST(RandomValues, ReadsTheMapOnTheFirstRequestOnly) {
    std::unordered_map<std::string, int> dict = {{"x", 1}};
    // Only sets the sequence up. The map is read at begin(), so it must still exist then. With one
    // entry per map, the value drawn tells which contents were read.
    auto values = GameUtils::RandomValues(dict);
    dict = {{"y", 2}};  // before the first request: seen
    auto it = values.begin();
    EXPECT_EQ(*it, 2);
    dict = {{"z", 3}};  // after it: not seen
    for (int i = 0; i < 50; ++i, ++it) ASSERT_EQ(*it, 2);
    // A new iteration is fresh and reads the map again.
    EXPECT_EQ(*values.begin(), 3);
}

TEST(RandomValues, EmptyMapGivesAnEmptySequence) {
    const std::map<int, int> dict;
    auto values = GameUtils::RandomValues(dict);
    // With nothing to draw from, the sequence must end at once; an endless one would have no value
    // to give.
    EXPECT_TRUE(values.begin() == values.end());
    EXPECT_EQ(std::ranges::distance(values | std::views::take(5)), 0);
}

}  // namespace

/*
 * Checks the random numbers and the log, both of which keep process-wide state. The generator is
 * seeded at the start of each random test, so results do not depend on which tests ran before. The
 * log tests switch quiet mode on and off around their messages and read them back through Capture,
 * which still records while the log is quiet.
 */
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// An unscoped enum converts to int by itself, so without its names GREEN could be logged as 1.
enum Colour : int { RED, GREEN };
BREW_ENUM_NAMES(Colour, "RED", "GREEN")

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndCollapsesWhenEqual) {
    engine::random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(engine::random::range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(engine::random::range(5, 5), 5);
    // With the bounds reversed the first one is returned, as when they are equal.
    EXPECT_EQ(engine::random::range(5, 2), 5);
    EXPECT_EQ(engine::random::range(-2, -1), -2);
}

TEST(RandomTest, FloatsStayInsideBothEnds) {
    engine::random::seed(7);
    for (int i = 0; i < 10000; ++i) {
        float v = engine::random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = engine::random::range(-3.0f, 2.0f);
        ASSERT_GE(r, -3.0f);
        ASSERT_LE(r, 2.0f);
    }
    EXPECT_EQ(engine::random::range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, ASeedReplaysTheSameSequence) {
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 5; ++i) v.push_back(engine::random::value());
        return v;
    };
    engine::random::seed(42);
    auto a = draw();
    engine::random::seed(42);
    EXPECT_EQ(a, draw());
}

// The browser build must replay a seed exactly as the desktop does, so the numbers a seed
// gives are fixed here rather than left to the standard library's distributions.
TEST(RandomTest, ASeedGivesTheSameNumbersOnEveryPlatform) {
    engine::random::seed(7);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(engine::random::range(0, 1000));
    // value() is a whole number of 2^-24 steps.
    std::vector<long> steps;
    // 16777216 is 2^24, so the product is a whole number; the first, 13967418, stands for a value
    // of about 0.8325.
    for (int i = 0; i < 3; ++i) steps.push_back(std::lround(engine::random::value() * 16777216.0));
    EXPECT_EQ(ints, (std::vector<int>{754, 949, 117, 891, 141, 55}));
    // These draws continue the sequence after the six integers, so adding or moving a draw above
    // changes them.
    EXPECT_EQ(steps, (std::vector<long>{13967418, 15111415, 4314396}));
}

TEST(LogTest, NumberedPlaceholdersEnumNamesAndShortFloats) {
    engine::log::setQuiet(true);
    engine::log::Capture capture;
    engine::log::info("{0} Order Complete, {1} then {0}", 6.0f, GREEN);
    // Printed as a double, 0.35f would show as 0.3499999940395355; the log has to give the short
    // form.
    engine::log::warn("{0}", 0.35f);
    engine::log::error("x");
    engine::log::setQuiet(false);
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0].text, "6 Order Complete, GREEN then 6");
    EXPECT_EQ(capture.lines()[1].text, "0.35");
    EXPECT_EQ(capture.lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.lines()[2].level, engine::LogLevel::Error);
}

TEST(LogTest, CapturesNest) {
    engine::log::setQuiet(true);
    engine::log::Capture outer;
    {
        // A nested capture does not take lines away from the outer one: "both" reaches the two of
        // them, and after this block only the outer is left.
        engine::log::Capture inner;
        engine::log::info("both");
        EXPECT_TRUE(inner.contains("both"));
    }
    engine::log::info("outer only");
    engine::log::setQuiet(false);
    EXPECT_EQ(outer.texts(), (std::vector<std::string>{"both", "outer only"}));
}

}  // namespace

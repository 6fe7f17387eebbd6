/*
 * Checks how engine::FixedStep turns uneven frame times into whole numbers of fixed steps. Time
 * short of a step stays banked for the next call, so results depend on the calls before and each
 * test starts with a new object.
 */
#include "engine/app/fixed_step.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

int stepsOver(engine::FixedStep& s, const std::vector<double>& frames) {
    int total = 0;
    for (double f : frames) total += s.stepsFor(f);
    return total;
}

TEST(FixedStep, AFrameOfExactlyOneStepIsOneStepEveryTime) {
    engine::FixedStep s(1.0f / 60.0f);
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(s.stepsFor(1.0f / 60.0f), 1) << "frame " << i;
}

TEST(FixedStep, AnyFrameRateRunsTheStepsItsTimeHolds) {
    struct Case {
        double frame;
        int frames;
        int steps;
    };
    // One second at each display rate is sixty steps, give or take the one still banked.
    for (Case c : {Case{1.0 / 144, 144, 60}, Case{1.0 / 30, 30, 60}, Case{1.0 / 75, 75, 60},
                   Case{1.0 / 59.94, 60, 60}}) {
        engine::FixedStep s(1.0f / 60.0f);
        const int steps = stepsOver(s, std::vector<double>(static_cast<std::size_t>(c.frames), c.frame));
        EXPECT_NEAR(steps, c.steps, 1) << "frame " << c.frame;
    }
}

TEST(FixedStep, AFastDisplayHasFramesWithoutAStep) {
    engine::FixedStep s(1.0f / 60.0f);
    // Two frames bank 2/144 = 0.0139 s, short of the 0.0167 s step; the third reaches 0.0208 s and
    // releases one.
    EXPECT_EQ(s.stepsFor(1.0 / 144), 0);
    EXPECT_EQ(s.stepsFor(1.0 / 144), 0);
    EXPECT_EQ(s.stepsFor(1.0 / 144), 1);
}

TEST(FixedStep, ALongStallCatchesUpABoundedNumberOfStepsThenGoesOnAsUsual) {
    engine::FixedStep s(1.0f / 60.0f);
    EXPECT_EQ(s.stepsFor(2.0), engine::FixedStep::kMaxCatchUp);
    // Two seconds hold 120 steps, so the excess must be dropped, not paid out here.
    EXPECT_EQ(s.stepsFor(1.0 / 60), 1);
}

TEST(FixedStep, ATimeThatWentBackOrIsNotANumberAddsNothing) {
    engine::FixedStep s(1.0f / 60.0f);
    EXPECT_EQ(s.stepsFor(-1.0), 0);
    EXPECT_EQ(s.stepsFor(0.0 / 0.0), 0);
    // A NaN kept in the bank would spoil every later sum.
    EXPECT_EQ(s.stepsFor(1.0 / 60), 1);
}

}  // namespace

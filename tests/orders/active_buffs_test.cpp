/*
 * Checks how a set of buffs is merged, queried and used up. Buffs go in through Apply, which keeps
 * one entry per kind; AbsorbHit then takes a charge from stack and SpendClock takes time from
 * stackTime. Both change the entries that InForce, SlowingClock and Find report on, so the order
 * of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "orders/active_buffs.hpp"

namespace {

// stack counts the hits a buff can still absorb, stackTime the time it can still slow the clock.
ActiveBuff make(Buff::TYPE t, int stack, float stackTime) {
    ActiveBuff b(t);
    b.stack = stack;
    b.stackTime = stackTime;
    return b;
}

// What each kind answers with what it has left.
TEST(ActiveBuffs, EachKindAnswersByWhatItHasLeft) {
    struct Case {
        const char* name;
        ActiveBuff buff;
        bool inForce, absorbs, slows;
    };
    // Only the amount that matters to a kind decides: a guard ignores its time, a time slow
    // ignores its stack, and the combo needs both above zero.
    const Case cases[] = {
        {"guard with a charge", make(Buff::GUARD, 1, 0), true, true, false},
        {"guard used up", make(Buff::GUARD, 0, 5), false, false, false},
        {"time slow with time", make(Buff::TIME_SLOW, 3, 0.5f), true, false, true},
        {"time slow run out", make(Buff::TIME_SLOW, 3, 0), false, false, false},
        {"combo with both", make(Buff::COMBO_TIME_SHOW_GUARD, 1, 2), true, true, true},
        {"combo without charge", make(Buff::COMBO_TIME_SHOW_GUARD, 0, 2), false, false, false},
        {"combo without time", make(Buff::COMBO_TIME_SHOW_GUARD, 1, 0), false, false, false},
        {"a buff of no kind", make(Buff::EMPTY, 4, 4), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActiveBuffs buffs;
        buffs.Apply(c.buff);
        EXPECT_EQ(buffs.InForce(c.buff.buff), c.inForce);
        EXPECT_EQ(buffs.SlowingClock(), c.slows);
        EXPECT_EQ(buffs.SpendClock(0.25f), c.slows);
        // Time goes down only for a buff that slows: the combo drops from 2 to 1.75, while the
        // used-up guard keeps its 5. The slowing cases all have time left afterwards, so the combo
        // is still in force for the hit below.
        EXPECT_FLOAT_EQ(buffs.Find(c.buff.buff)->stackTime,
                        c.slows ? c.buff.stackTime - 0.25f : c.buff.stackTime);
        EXPECT_EQ(buffs.AbsorbHit() != nullptr, c.absorbs);
        EXPECT_EQ(buffs.Find(c.buff.buff)->stack, c.absorbs ? c.buff.stack - 1 : c.buff.stack);
    }
}

TEST(ActiveBuffs, ApplyMergesIntoOneEntryPerBuffAndKeepsItWhenUsedUp) {
    ActiveBuffs buffs;
    const ActiveBuff guard = make(Buff::GUARD, 1, 0);
    buffs.Apply(guard);
    buffs.Apply(guard);
    EXPECT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs.Find(Buff::GUARD)->stack, 2);
    // Two applied charges absorb two hits and the third gets null. The entry stays with nothing
    // left, so Find still returns it while InForce says no.
    EXPECT_NE(buffs.AbsorbHit(), nullptr);
    EXPECT_NE(buffs.AbsorbHit(), nullptr);
    EXPECT_EQ(buffs.AbsorbHit(), nullptr);
    ASSERT_NE(buffs.Find(Buff::GUARD), nullptr);
    EXPECT_FALSE(buffs.InForce(Buff::GUARD));
    EXPECT_EQ(buffs.Find(Buff::TIME_SLOW), nullptr);
    buffs.Clear();
    EXPECT_TRUE(buffs.empty());
}

// A guard takes the hit before a combo; two slowing buffs slow the clock once but both spend.
TEST(ActiveBuffs, SeveralBuffsShareHitsAndTimeInTableOrder) {
    ActiveBuffs buffs;
    buffs.Apply(make(Buff::COMBO_TIME_SHOW_GUARD, 1, 2));
    buffs.Apply(make(Buff::GUARD, 1, 0));
    buffs.Apply(make(Buff::TIME_SLOW, 0, 2));
    // The combo was applied first, yet the guard answers, so the order of applying does not
    // decide.
    EXPECT_EQ(buffs.AbsorbHit()->buff, Buff::GUARD);
    EXPECT_TRUE(buffs.SpendClock(0.5f));
    EXPECT_FLOAT_EQ(buffs.Find(Buff::TIME_SLOW)->stackTime, 1.5f);
    EXPECT_FLOAT_EQ(buffs.Find(Buff::COMBO_TIME_SHOW_GUARD)->stackTime, 1.5f);
    EXPECT_EQ(buffs.AbsorbHit()->buff, Buff::COMBO_TIME_SHOW_GUARD);
    EXPECT_EQ(buffs.AbsorbHit(), nullptr);
}

}  // namespace

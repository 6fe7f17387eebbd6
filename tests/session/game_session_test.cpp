// One round played on its model alone, with no world: what it decides and what it tells.
#include "session/game_session.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

using I = Ingredient;

// Everything the round says, one line per signal, in the order it said it.
class Round : public ::testing::Test {
  protected:
    // Each handler turns one signal into one line of text, so a test can compare a whole sequence,
    // order included, with a list of strings. The connections must be kept: a connection that goes
    // out of scope stops listening, and the fixture would then record nothing.
    void SetUp() override {
        keep(r.stateChanged.connect([this](GameSession::STATE from, GameSession::STATE to) {
            said(fmt::format("state {0} -> {1}", from, to));
        }));
        keep(r.orderStarted.connect([this](const Order& o) {
            said(fmt::format("order {0} for {1} s", o.candy->name, o.timer));
        }));
        keep(r.hitTaken.connect([this](const ActiveBuff* by, std::int32_t lives) {
            // A null buff means that nothing absorbed the hit and a life paid for it; otherwise
            // the line names the buff that took it.
            said(by ? fmt::format("hit {0} lives {1}", by->buff, lives)
                   : fmt::format("hit life lives {0}", lives));
        }));
        keep(r.delivered.connect([this](I::TYPE t, bool right) {
            said(fmt::format("delivered {0} {1}", t, right ? "right" : "wrong"));
        }));
        keep(r.orderCompleted.connect([this](const Order& o, std::int32_t n, std::int32_t stones) {
            said(fmt::format("completed {0} orders {1} stones {2}", o.candy->name, n, stones));
        }));
        keep(r.buffApplied.connect([this](const ActiveBuff& granted, const ActiveBuff& b) {
            said(fmt::format("buff {0} {1} {2} (granted {3})", b.buff, b.stack, b.stackTime, granted.stack));
        }));
        keep(r.rankChanged.connect([this](const Rank* from, const Rank* to) {
            // The previous rank is null the first time a rank is set, which reads as "none"; the
            // new rank is dereferenced unchecked and so must exist.
            said(fmt::format("rank {0} -> {1}", from ? from->name : "none", to->name));
        }));
        keep(r.candyUnlocked.connect([this](const Candy& c) { said("unlocked " + c.name); }));
        keep(r.gameEnded.connect([this](const RoundResult& res) {
            said(fmt::format("ended orders {0} stones {1} rank {2} {3}", res.ordersCompleted,
                             res.stones, res.rank ? res.rank->name : "none",
                             res.timeRanOut ? "time" : "wrong"));
        }));
    }

    void keep(engine::Connection c) { connections.push_back(std::move(c)); }
    void said(std::string line) { lines.push_back(std::move(line)); }
    // Empties the record as it returns it, so each call gives just the lines said since the one
    // before.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    // An order of the starter candy with this recipe, in play.
    void play(std::vector<I::TYPE> recipe, float timer, std::int32_t stones = 0,
              std::unique_ptr<ActiveBuff> reward = nullptr) {
        auto order = std::make_unique<Order>();
        order->candy = &Candy::DATA[Candy::PEANUT_BUTTER];
        order->ingredients = std::move(recipe);
        order->timer = timer;
        order->rewardMagicStone = stones;
        order->rewardBuff = std::move(reward);
        // The order is handed over while the state is INCOMING_QUEST, and StartOrder then moves it
        // to PLAY. Both changes are signalled, so tests that look only at later events call take()
        // after this or compare the tail of the record.
        r.SetSequenceState(GameSession::INCOMING_QUEST);
        r.SetOrder(std::move(order));
        r.StartOrder();
    }
    void buff(Buff::TYPE t, std::int32_t stack, float time) {
        ActiveBuff b(t);
        b.stack = stack;
        b.stackTime = time;
        // Goes straight to the active buffs rather than through the session's ApplyBuff, so a test
        // can put any stack and time in force, a zero one included.
        r.activeBuffs.Apply(b);
    }

    // Members are destroyed in reverse order, so the connections declared below are released while
    // the signals inside the session still exist.
    GameSession r;
    std::vector<engine::Connection> connections;
    std::vector<std::string> lines;
};

TEST_F(Round, AnOrderIsBroughtInDeliveredAndCompletedWithItsReward) {
    r.Begin();
    ASSERT_TRUE(r.UnlockCandy(&Candy::DATA[Candy::PEANUT_BUTTER]));
    EXPECT_FALSE(r.UnlockCandy(&Candy::DATA[Candy::PEANUT_BUTTER])) << "a candy unlocks once";
    r.SetRank(&Rank::Get(Rank::F));
    auto guard = std::make_unique<ActiveBuff>(Buff::GUARD);
    guard->stack = 1;
    play({I::SALT, I::SUGAR}, 6, 4, std::move(guard));
    take();

    // The recipe is taken in its own order: SUGAR is wrong while SALT is due, then right once SALT
    // is in. The wrong delivery leaves the recipe where it was, and no hit line follows, so taking
    // a life is a separate call.
    EXPECT_FALSE(r.Deliver(I::SUGAR));
    EXPECT_TRUE(r.Deliver(I::SALT));
    EXPECT_TRUE(r.Deliver(I::SUGAR));
    ASSERT_TRUE(r.RecipeDone());
    r.CloseOrder();
    r.CleanOrder();
    // The reward is read from lastOrderComplete because after the closing and cleaning there is no
    // current order any more, as checked below.
    r.ApplyBuff(r.lastOrderComplete->rewardBuff.get());
    r.CountCompletion();
    // Counting the same completed order twice pays its 4 stones twice, 4 and then 8, and brings
    // the count to 2, the count that the experience check below uses.
    r.CountCompletion();
    r.CalculateRank();

    EXPECT_EQ(take(), (std::vector<std::string>{
                          "delivered SUGAR wrong",
                          "delivered SALT right",
                          "delivered SUGAR right",
                          "state PLAY -> REWARDING_QUEST",
                          "buff GUARD 1 0 (granted 1)",
                          "completed Peanut Butter orders 1 stones 4",
                          "completed Peanut Butter orders 2 stones 8",
                          "rank F -> E",
                      }));
    EXPECT_EQ(r.currentOrder, nullptr);
    EXPECT_EQ(r.currentExp, GameSession::ExpFor(2));
    r.CalculateRank();
    EXPECT_TRUE(take().empty()) << "the same rank again is no change";
}

TEST_F(Round, ABeginningTellsItsStatesUnlocksAndFirstOrder) {
    r.Begin();
    r.UnlockCandy(&Candy::DATA[Candy::PEANUT_BUTTER]);
    r.SetRank(&Rank::Get(Rank::F));
    play({I::SALT}, 6);
    // The list starts with the unlock, so Begin itself signals nothing. The PLAY state is told
    // before the order that it starts.
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "unlocked " + Candy::DATA[Candy::PEANUT_BUTTER].name,
                          "rank none -> F",
                          "state PREPARE -> INCOMING_QUEST",
                          "state INCOMING_QUEST -> PLAY",
                          "order " + Candy::DATA[Candy::PEANUT_BUTTER].name + " for 6 s",
                      }));
    EXPECT_FLOAT_EQ(r.currentTimer, 6);
    EXPECT_FLOAT_EQ(r.maxTimer, 6);
}

TEST_F(Round, AHitGoesToTheGuardThenTheComboThenALife) {
    struct Case {
        const char* name;
        int guard, combo;
        float comboTime;
        const char* said;
    };
    // A count of -1 leaves that buff out altogether, while 0 applies it with an empty stack. With
    // one life, a buff that absorbs the hit leaves "lives 1" and an unabsorbed hit leaves "lives
    // 0".
    const std::vector<Case> cases = {
        {"guard first", 1, 1, 5, "hit GUARD lives 1"},
        {"combo when no guard", 0, 1, 5, "hit COMBO_TIME_SHOW_GUARD lives 1"},
        {"a combo out of time absorbs nothing", 0, 1, 0, "hit life lives 0"},
        {"nothing in force", -1, -1, 0, "hit life lives 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One session serves all the cases, so the buffs and the life left by the case before are
        // reset, and take() drops whatever the preparation said.
        r.activeBuffs.Clear();
        r.SetHP(1);
        if (c.guard >= 0) buff(Buff::GUARD, c.guard, 0);
        if (c.combo >= 0) buff(Buff::COMBO_TIME_SHOW_GUARD, c.combo, c.comboTime);
        take();
        r.TakeHit();
        EXPECT_EQ(take(), std::vector<std::string>{c.said});
    }
}

TEST_F(Round, AStateTheSequenceSetsUnderAPauseWaitsForTheResume) {
    play({I::SALT}, 6);
    r.SetSequenceState(GameSession::REWARDING_QUEST);
    r.Pause(true);
    // The second pause must be silent: a repeated PAUSE change would push the expected lines out
    // of the last three compared below.
    r.Pause(true);
    r.SetSequenceState(GameSession::PLAY);
    EXPECT_EQ(r.currentState, GameSession::PAUSE);
    // The resume goes to PLAY, the state set during the pause, and not back to REWARDING_QUEST,
    // which was in force when the pause began.
    r.Pause(false);
    EXPECT_EQ(r.currentState, GameSession::PLAY);
    const std::vector<std::string> heard = take();
    EXPECT_EQ(std::vector<std::string>(heard.end() - 3, heard.end()),
              (std::vector<std::string>{"state PLAY -> REWARDING_QUEST",
                                        "state REWARDING_QUEST -> PAUSE", "state PAUSE -> PLAY"}));
}

TEST_F(Round, TheHurryComesOncePerOrderAtItsShareOfTime) {
    play({I::SALT}, 10);
    // Of 10 s, 3.6 s are left here and no hurry is due; another 0.2 s leaves 3.4 s and it is. The
    // threshold therefore lies between 34% and 36% of the order's time. Asking uses the answer up,
    // so the second question gets false.
    r.DoCounterTimer(6.4f);
    EXPECT_FALSE(r.HurryDue());
    r.DoCounterTimer(0.2f);
    EXPECT_TRUE(r.HurryDue());
    EXPECT_FALSE(r.HurryDue());
    r.CloseOrder();
    play({I::SALT}, 10);
    r.DoCounterTimer(7);
    EXPECT_TRUE(r.HurryDue()) << "a new order hurries again";
}

TEST_F(Round, TheGameEndsOnceWithItsResult) {
    play({I::SALT}, 6, 3);
    r.Deliver(I::SALT);
    r.CloseOrder();
    r.CleanOrder();
    r.CountCompletion();
    r.SetRank(&Rank::Get(Rank::F));
    // An empty timer is what makes the result say "time" rather than "wrong".
    r.currentTimer = 0;
    take();
    EXPECT_TRUE(r.EndGame());
    EXPECT_FALSE(r.EndGame());
    EXPECT_EQ(take(), (std::vector<std::string>{"state REWARDING_QUEST -> GAMEOVER",
                                                "ended orders 1 stones 3 rank F time"}));
}

TEST_F(Round, AListenerThatHasGoneHearsNothing) {
    int heard = 0;
    {
        engine::Connection c = r.candyUnlocked.connect([&](const Candy&) { ++heard; });
        r.UnlockCandy(&Candy::DATA[Candy::PEANUT_BUTTER]);
    }
    // A different candy is needed here: a second unlock of the same one is refused, so the count
    // would stay at 1 even if the listener were still connected.
    r.UnlockCandy(&Candy::DATA[Candy::ABBRA]);
    EXPECT_EQ(heard, 1);
}

}  // namespace

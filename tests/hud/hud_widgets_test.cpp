// The order's timer bar and the rank widget: what they show for the values they are given.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/rank.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/game_scene.hpp"
#include "hud/buff_script.hpp"
#include "hud/rank_script.hpp"
#include "hud/ui_manager.hpp"

namespace {

using gametest::GameScene;

const BuffScript& indicator(const UiManager& ui, Buff::TYPE type) { return *ui.IndicatorFor(type); }

TEST(TimerBar, FillsWithTheShareOfTheOrdersTimeLeft) {
    GameScene s(2);
    ASSERT_TRUE(s.startFirstOrder());
    UiManager& ui = *UiManager::of(s.gm().world());
    GameSession& session = s.gm().session();
    const struct {
        float left, max, fill;
    } cases[] = {
        {6, 20, 0.3f},
        {20, 20, 1},
        {0.5f, 0, 0.5f},  // no time set counts as a second
        {3, 0, 1},        // and clamps
        {25, 20, 1},
        {-2, 10, 0},
    };
    // Paused, so the clock holds what it is given while the HUD's frame shows it.
    s.gm().Pause(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " of " << c.max);
        session.currentTimer = c.left;
        session.maxTimer = c.max;
        session.TellClock();
        s.h.step();
        EXPECT_FLOAT_EQ(ui.counters.timerUI->fill(), c.fill);
    }
}

// The HUD keeps its own copy of the order's clock from what the round tells it. Through a
// pause, a slowed clock running out, and a timeout a guard absorbs (the clock refilled in
// the very frame that ran it out), the bar shows the round's time on every frame.
TEST(TimerBar, ShowsTheRoundsTimeOnEveryFrame) {
    GameScene s(4);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    GameSession& round = gm.session();
    UiManager& ui = *UiManager::of(gm.world());
    s.guardedSlowClock(2, 0.5f);
    int refills = 0, pausedFrames = 0;
    for (int frame = 0; frame < 600 && round.currentState != GameSession::GAMEOVER; ++frame) {
        if (frame == 40) gm.Pause(true);
        if (frame == 70) gm.Pause(false);
        const float before = round.currentTimer;
        s.h.step();
        if (round.currentTimer > before) ++refills;
        if (round.currentState == GameSession::PAUSE) ++pausedFrames;
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const float share = std::clamp(round.currentTimer / round.maxTimer, 0.0f, 1.0f);
        ASSERT_EQ(ui.counters.timerUI->fill(), share);
        ASSERT_EQ(ui.hurrying(), round.Hurrying());
        ASSERT_EQ(indicator(ui, Buff::TIME_SLOW).isActive, round.activeBuffs.InForce(Buff::TIME_SLOW));
    }
    EXPECT_EQ(refills, 1) << "the guard took the first timeout";
    EXPECT_GT(pausedFrames, 0);
    EXPECT_EQ(round.currentState, GameSession::GAMEOVER) << "the second timeout ends the game";
    EXPECT_EQ(ui.counters.timerUI->fill(), 0);
}

struct RankWidget : ::testing::Test {
    testing_support::Harness h;
    engine::SceneObject& root = h.world->create("Rank");
    RankScript& rank = root.add<RankScript>();
    engine::Animator& animator = root.add<engine::Animator>();
    engine::SceneObject& badges = h.world->create("Badges", &root);
    engine::SceneObject& letter = h.world->create("Letter", &root);

    RankWidget() {
        rank.text = &letter.add<engine::Label>();
        rank.container = &badges;
        animator.triggers["In"] = "animations/Game/Rank In";
    }
};

TEST_F(RankWidget, TextModeWritesTheRanksNameAndShowsNoEntrance) {
    for (Rank::TYPE t : {Rank::F, Rank::B, Rank::S}) {
        rank.SetRank(&Rank::Get(t));
        EXPECT_EQ(rank.text->text, Rank::Get(t).name);
        EXPECT_TRUE(badges.children().empty()) << "no badge in text mode";
    }
    rank.SetRank(nullptr);
    EXPECT_EQ(rank.text->text, "");
    rank.Show();
    EXPECT_EQ(animator.currentTrigger(), "") << "the entrance belongs to the badge";
}

TEST_F(RankWidget, BadgeModeKeepsOneBadgeAndShowPlaysItsEntrance) {
    rank.useText = false;
    rank.SetRank(&Rank::Get(Rank::C));
    rank.SetRank(&Rank::Get(Rank::A));
    h.step();
    ASSERT_EQ(badges.children().size(), 1u) << "the new badge replaces the old one";
    EXPECT_EQ(rank.text->text, "");
    rank.Show();
    EXPECT_EQ(animator.currentTrigger(), "In");
    rank.SetRank(nullptr);
    h.step();
    EXPECT_TRUE(badges.children().empty());
}

}  // namespace

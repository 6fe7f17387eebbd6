// The order's timer bar and the rank widget: what they show for the values they are given.
#include <gtest/gtest.h>

#include "catalogue/rank.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/game_scene.hpp"
#include "hud/rank_script.hpp"
#include "hud/ui_manager.hpp"

namespace {

using gametest::GameScene;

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
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " of " << c.max);
        session.currentTimer = c.left;
        session.maxTimer = c.max;
        ui.ApplyRealtimeUI();
        EXPECT_FLOAT_EQ(ui.counters.timerUI->fill(), c.fill);
    }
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

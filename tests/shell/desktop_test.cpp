// The game in a desktop window: left in the background it waits, paused, for the player,
// and the keys a player reaches for open and close the pause card.
#include <gtest/gtest.h>

#include "game/game_scene.hpp"

namespace {

using gametest::GameScene;

TEST(FocusLoss, PausesARunningGameUntilThePlayerResumes) {
    GameScene s(4);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    s.world().input().pushFocusLost();
    s.h.step();
    ASSERT_EQ(gm.session().currentState, GameManager::PAUSE);
    const float timer = gm.session().currentTimer;
    // Minutes away, and the window losing focus again, change nothing.
    for (int i = 0; i < 3; ++i) {
        s.world().input().pushFocusLost();
        s.h.run(20);
    }
    EXPECT_EQ(gm.session().currentState, GameManager::PAUSE);
    EXPECT_FLOAT_EQ(gm.session().currentTimer, timer);
    s.h.press(engine::Action::Pause);
    s.h.run(0.4f);  // the card fades out before the game goes on
    EXPECT_EQ(gm.session().currentState, GameManager::PLAY);
}

TEST(FocusLoss, LeavesAFinishedGameAlone) {
    GameScene s(4);
    ASSERT_TRUE(s.startFirstOrder());
    s.gm().SetHP(0);
    ASSERT_TRUE(s.runUntil([&] { return s.gm().session().currentState == GameManager::GAMEOVER; }, 1));
    s.world().input().pushFocusLost();
    s.h.step();
    EXPECT_EQ(s.gm().session().currentState, GameManager::GAMEOVER);
}

TEST(PauseKeys, EscapePausesAndEnterOrSpaceResume) {
    GameScene s(4);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    // Escape and the back key give both actions; Enter gives Confirm, Space Take and Confirm.
    for (auto resume : {engine::Action::Confirm, engine::Action::Pause}) {
        s.h.press(engine::Action::Back);
        s.h.press(engine::Action::Pause);
        s.h.run(0.4f);
        ASSERT_EQ(gm.session().currentState, GameManager::PAUSE);
        s.h.press(resume);
        s.h.run(0.4f);
        EXPECT_EQ(gm.session().currentState, GameManager::PLAY) << enumName(resume);
    }
}

}  // namespace

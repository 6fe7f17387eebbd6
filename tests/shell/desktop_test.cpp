// The game in a desktop window: left in the background it waits, paused, for the player,
// and the keys a player reaches for open and close the pause card.
#include <gtest/gtest.h>

#include "game/game_scene.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"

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

// What the next start would read from the save file.
std::int64_t stonesOnDisk() {
    auto& current = PlayerProgress::currentPlayerProgress();
    auto kept = std::move(current);
    current = std::make_unique<PlayerProgress>();
    EXPECT_TRUE(SaveLoad::Load().ok());
    const std::int64_t stones = current->magicStone;
    current = std::move(kept);
    return stones;
}

// Sent to the background (a hidden browser page) the game may be ended there without a
// word: it pauses and the record is saved. A window merely losing focus writes nothing.
TEST(FocusLoss, SentToTheBackgroundItPausesAndSaves) {
    GameScene s(4);
    ASSERT_TRUE(s.startFirstOrder());
    const std::int64_t before = stonesOnDisk();
    PlayerProgress::currentPlayerProgress()->magicStone = before + 30;
    s.world().input().pushFocusLost();
    s.h.step();
    EXPECT_EQ(stonesOnDisk(), before);
    s.h.press(engine::Action::Pause);
    s.h.run(0.4f);
    ASSERT_EQ(s.gm().session().currentState, GameManager::PLAY);
    s.world().input().pushBackgrounded();
    s.h.step();
    EXPECT_EQ(s.gm().session().currentState, GameManager::PAUSE);
    EXPECT_EQ(stonesOnDisk(), before + 30);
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

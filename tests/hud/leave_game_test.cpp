// The ways out of a game a player taps: the pause menu's Restart and Quit to menu, its
// Options card, and the game-over card's Play again; each game left counts in the records.
#include <gtest/gtest.h>

#include "game/game_scene.hpp"
#include "hud/ui_manager.hpp"
#include "records/records_file.hpp"
#include "progress/settings.hpp"

namespace {

using gametest::GameScene;

struct LeaveGame : ::testing::Test {
    GameScene s{5};
    UiManager* ui = nullptr;

    void SetUp() override {
        ASSERT_TRUE(s.startFirstOrder());
        ui = UiManager::of(s.world());
    }
    // Taps a button of the scene by its path, once its card has faded in.
    bool tap(const char* path) {
        engine::SceneObject* button = s.world().find(path);
        if (!button || !button->activeInHierarchy()) return false;
        s.h.step(40);
        s.h.tap(button->worldPosition().xy());
        s.h.step(2);
        return true;
    }
    bool sceneBecomes(const std::string& name) {
        return s.runUntil([&] { return s.world().sceneName() == name && GameManager::instance; }, 3) ||
               s.world().sceneName() == name;
    }
    std::int64_t gamesCounted() { return records::load(engine::dataFolder().path()).games; }
};

TEST_F(LeaveGame, RestartFromThePauseMenuStartsAFreshGameAndCountsTheOneLeft) {
    s.gm().session().currentMagicStone = 7;
    ui->ShowPause();
    ASSERT_TRUE(tap("Canvas UI/Pause Panel/Restart"));
    ASSERT_TRUE(sceneBecomes("Game"));
    s.h.step(2);
    EXPECT_EQ(s.gm().session().currentMagicStone, 0);
    EXPECT_NE(s.gm().session().currentState, GameManager::PAUSE);
    EXPECT_EQ(gamesCounted(), 1);
}

TEST_F(LeaveGame, QuitToMenuFromThePauseMenuGoesToTheMenu) {
    ui->ShowPause();
    ASSERT_TRUE(tap("Canvas UI/Pause Panel/Quit"));
    EXPECT_TRUE(sceneBecomes("Main Menu"));
    EXPECT_EQ(gamesCounted(), 1);
}

TEST_F(LeaveGame, OptionsFromThePauseMenuOpenOverItAndCloseBackToIt) {
    ui->ShowPause();
    ASSERT_TRUE(tap("Canvas UI/Pause Panel/Options"));
    engine::SceneObject* view = s.world().find("Canvas UI/Options Card/View Options");
    ASSERT_NE(view, nullptr);
    s.h.step(30);
    EXPECT_TRUE(view->activeInHierarchy());
    ASSERT_TRUE(tap("Canvas UI/Options Card/View Options/Done"));
    s.h.step(30);
    EXPECT_FALSE(view->activeInHierarchy());
    EXPECT_EQ(s.gm().session().currentState, GameManager::PAUSE);
    EXPECT_EQ(s.world().sceneName(), "Game");
}

TEST_F(LeaveGame, PlayAgainOnTheGameOverCardGoesStraightIntoAFreshGame) {
    ASSERT_TRUE(s.runUntil([&] { return s.gm().session().currentState == GameManager::GAMEOVER; }, 20));
    ASSERT_TRUE(s.runUntil([&] { return ui->gameOverShown(); }, 6));
    ASSERT_TRUE(tap("Canvas UI/Game Over Panel/Play Again"));
    ASSERT_TRUE(sceneBecomes("Game"));
    s.h.step(2);
    EXPECT_EQ(s.gm().session().currentOrderComplete, 0);
    EXPECT_EQ(gamesCounted(), 1);
}

}  // namespace

namespace {

// Relaxed timers: every order gets half its time again, the game counts as relaxed, and the
// offer on the game-over card comes after three games in a row with no order.
TEST(RelaxedTimers, GiveEveryOrderHalfItsTimeAgainAndMarkTheGame) {
    GameScene s(5);
    // A headless run starts from the default options: switch it on, then begin afresh.
    Settings::of(s.world()).setRelaxedTimers(true);
    ASSERT_TRUE(s.h.load("Game"));
    ASSERT_TRUE(s.startFirstOrder());
    const GameSession& session = s.gm().session();
    ASSERT_TRUE(session.currentOrder);
    EXPECT_FLOAT_EQ(session.maxTimer, session.currentOrder->timer * 1.5f);
    EXPECT_GT(session.currentTimer, session.currentOrder->timer);
    ASSERT_TRUE(s.runUntil([&] { return session.currentState == GameManager::GAMEOVER; }, 60));
    const records::Records r = records::load(engine::dataFolder().path());
    ASSERT_EQ(r.top.size(), 1u);
    EXPECT_TRUE(r.top[0].relaxed);
}

TEST(RelaxedTimers, AreOfferedOnTheThirdGameInARowWithNoOrder) {
    for (int empty = 2; empty <= 3; empty++) {
        SCOPED_TRACE(empty);
        records::Records before;
        for (int i = 1; i < empty; i++) before.add({});
        GameScene s(5);
        ASSERT_TRUE(records::save(engine::dataFolder().path(), before));
        ASSERT_TRUE(s.startFirstOrder());
        ASSERT_TRUE(s.runUntil([&] { return s.gm().session().currentState == GameManager::GAMEOVER; }, 30));
        ASSERT_EQ(s.gm().session().currentOrderComplete, 0);
        ASSERT_TRUE(s.runUntil([&] { return UiManager::of(s.world())->gameOverShown(); }, 6));
        s.h.step(2);
        engine::SceneObject* offer = s.world().find("Canvas UI/Game Over Panel/Relaxed Offer/Button");
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->activeInHierarchy(), empty == 3);
        if (empty < 3) continue;
        s.h.tap(offer->worldPosition().xy());
        s.h.step(2);
        EXPECT_TRUE(Settings::of(s.world()).relaxedTimers());
    }
}

}  // namespace

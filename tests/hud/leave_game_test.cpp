// The ways out of a game a player taps: the pause menu's Restart and Quit to menu, its
// Options card, and the game-over card's Play again; each game left counts in the records.
#include <gtest/gtest.h>

#include "game/game_scene.hpp"
#include "hud/ui_manager.hpp"
#include "records/records_file.hpp"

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

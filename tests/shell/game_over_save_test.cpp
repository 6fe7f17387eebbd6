// A finished game leaves its best and its stones in the save file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/data_folder.hpp"
#include "game/game_scene.hpp"
#include "hud/ui_manager.hpp"
#include "progress/game_result.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"

namespace {

using gametest::GameScene;

// Ends the running game with this many completed orders and stones earned.
void loseWith(GameScene& s, int orders, int stones) {
    GameManager& gm = s.gm();
    // The score is written straight into the session instead of being played for; with no lives
    // left the game then ends by itself within the second allowed. A failed ASSERT here leaves
    // only this helper, and the calling test goes on.
    gm.session().currentOrderComplete = orders;
    gm.session().currentMagicStone = stones;
    gm.SetHP(0);
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::GAMEOVER; }, 1));
}

// What the next start of the program reads.
PlayerProgress readBack(const std::filesystem::path& folder) {
    gametest::TempDataFolder data(folder);
    // A fresh record replaces the one in memory, so the values returned can only have come from
    // the file. The loaded record stays the current one afterwards.
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
    EXPECT_TRUE(SaveLoad::Load().ok());
    return *PlayerProgress::currentPlayerProgress();
}

TEST(GameOverSave, TheBestCountRisesAndStonesAddUpAcrossGames) {
    engine::TestDataFolder folder;
    {
        gametest::TempDataFolder data(folder.path());
        gametest::returningPlayer();
    }
    struct Game {
        int orders, stones;
        std::int64_t best, owned;
        bool newBest;
    };
    // The best is a maximum and the stones are a sum: 5 orders and 40 stones give 5 and 40; 2 and
    // 7 leave the best at 5 and make 47; 9 and 0 raise the best to 9 and keep 47. Each game starts
    // from the file that the one before it left.
    for (const Game& g : {Game{5, 40, 5, 40, true}, Game{2, 7, 5, 47, false}, Game{9, 0, 9, 47, true}}) {
        SCOPED_TRACE(g.orders);
        {
            GameScene s(3, folder.path());
            ASSERT_TRUE(s.startFirstOrder());
            loseWith(s, g.orders, g.stones);
            EXPECT_TRUE(s.h.logged("SaveLoad:Save() -- Saving..."));
            EXPECT_EQ(game_result::last(s.gm().world()).newBest, g.newBest);
            EXPECT_EQ(UiManager::of(s.gm().world())->gameOver.gameOverNewBest->activeSelf(), g.newBest) << "the card's mark";
            // Once per game: more frames of the game-over screen write nothing more.
            s.h.log.clear();
            // The log was cleared first, so a save line found after this second could only come
            // from a further save.
            s.h.run(1);
            EXPECT_FALSE(s.h.logged("SaveLoad:Save() -- Saving..."));
        }
        PlayerProgress p = readBack(folder.path());
        EXPECT_EQ(p.highestOrder, g.best);
        EXPECT_EQ(p.magicStone, g.owned);
    }
}

TEST(GameOverSave, AnUnwritableDataFolderCostsOneLineNotTheGame) {
    engine::TestDataFolder parent;
    const auto blocked = parent.path() / "file-not-folder";
    // The data folder's path is taken by a regular file, so no save file can be created under it.
    std::ofstream(blocked) << "x";
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
    PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime = false;
    GameScene s(3, blocked);
    ASSERT_TRUE(s.startFirstOrder());
    loseWith(s, 4, 10);
    int lines = 0;
    for (auto& l : s.h.log.lines())
        if (l.text.rfind("Player progress not saved: ", 0) == 0) ++lines;
    // The failure must be told, but just once, and the game still has to reach its end for
    // loseWith to succeed.
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(game_result::last(s.gm().world()).best, 4) << "the record in memory still has the game";
}

}  // namespace

// The menu's "Watch best game": there only while a best game is kept, and pressing it plays
// that very game on the progress it recorded, leaving the player's save as it was.
#include <gtest/gtest.h>

#include "../support/harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/ui/hit_area.hpp"
#include "program.hpp"
#include "replay/session.hpp"

namespace {

using namespace replay_test;

engine::SceneObject* watchButton(testing_support::Harness& h) {
    return h.world->find("View Main/Watch Best Game");
}

TEST(WatchBestGame, IsOfferedOnlyWhileABestGameIsKept) {
    testing_support::Harness h;
    ASSERT_TRUE(h.load("Main Menu"));
    h.step(2);
    ASSERT_NE(watchButton(h), nullptr);
    EXPECT_FALSE(watchButton(h)->activeSelf());
}

TEST(WatchBestGame, PlaysTheKeptGameAgainAndLeavesTheSaveAlone) {
    Folder data;
    Ran played = run({"--headless", "--autoplay=0.7", "--seed", "21", "--seconds", "200"},
                     {"BREWMIRE_DATA_DIR=" + data.path.string()});
    ASSERT_EQ(played.code, 0) << played.err;
    ASSERT_TRUE(fs::exists(data / "best-game.replay"));
    const std::string save = readText(data / "playerProgress.sav");
    const std::string lastGame = readText(data / "last-game.replay");
    auto best = replay::ReadFile(data / "best-game.replay");
    ASSERT_TRUE(best.replay) << best.error;

    engine::setDataFolder(std::make_unique<engine::TestDataFolder>(data.path));
    {
        testing_support::Harness h(99);  // another seed: the replay brings its own
        ASSERT_TRUE(h.load("Main Menu"));
        h.step(2);
        engine::SceneObject* button = watchButton(h);
        ASSERT_TRUE(button && button->activeInHierarchy());
        button->get<engine::Button>()->click();
        for (std::uint32_t i = 0; i < best.replay->result.endStep + 200 && !replay::lastPlayback(*h.world).ended; ++i) h.step();
        EXPECT_EQ(h.world->sceneName(), "Game");
        ASSERT_TRUE(replay::lastPlayback(*h.world).ended);
        EXPECT_TRUE(replay::lastPlayback(*h.world).reproduced) << replay::lastPlayback(*h.world).difference;
        EXPECT_EQ(replay::lastPlayback(*h.world).result, best.replay->result);
    }
    engine::setDataFolder(nullptr);
    EXPECT_EQ(readText(data / "playerProgress.sav"), save);
    // The watched game is not kept as the player's last one.
    EXPECT_EQ(readText(data / "last-game.replay"), lastGame);
}

}  // namespace

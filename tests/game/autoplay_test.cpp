// Whole games played by the stand-in player through the real input path.
#include "game/autoplay.hpp"

#include <gtest/gtest.h>

#include "game_scene.hpp"

namespace {

using gametest::GameScene;

// Runs complete games with an Autoplay subsystem pressing the controls, and judges them by the
// session's state and the player's own counts. The world owns the added player, so the returned
// reference is good only while the scene lives. Each test gives the scene and the player the same
// seed, which makes a run repeatable. Skill 1 has to play without a mistake, while the low skills
// have to lose.
Autoplay& addPlayer(GameScene& s, float skill, std::uint64_t seed) {
    return static_cast<Autoplay&>(s.world().addSubsystem(std::make_unique<Autoplay>(skill, seed)));
}

TEST(Autoplay, APerfectPlayerReachesRankAAfter55Orders) {
    GameScene s(21);
    Autoplay& player = addPlayer(s, 1.0f, 21);
    GameManager& gm = s.gm();
    // The rank of 55 completions is set when the 56th order comes into play.
    ASSERT_TRUE(s.runUntil(
        [&] {
            // Game over ends the wait too, so a lost run stops at once and the check after it
            // reports how many orders were done.
            return gm.session().currentState == GameManager::GAMEOVER ||
                   (gm.session().currentOrderComplete >= 55 && gm.session().currentState == GameManager::PLAY);
        },
        1200))
        << gm.session().currentOrderComplete << " orders by the time limit";
    EXPECT_NE(gm.session().currentState, GameManager::GAMEOVER)
        << "after " << gm.session().currentOrderComplete << " orders";
    EXPECT_EQ(gm.session().currentRank, &Rank::Get(Rank::A));
    EXPECT_EQ(gm.session().currentChance, 1);
    EXPECT_EQ(player.mistakes(), 0);
    // Both controls were used: taps on items and the take control over the zone.
    EXPECT_GT(player.taps(), 100);
    EXPECT_GT(player.takes(), 10);
    EXPECT_EQ(gm.session().listUnlockedCandy.size(), 6u);
}

TEST(Autoplay, LowSkillEndsInGameOver) {
    for (float skill : {0.0f, 0.3f}) {
        SCOPED_TRACE(skill);
        GameScene s(8);
        Autoplay& player = addPlayer(s, skill, 8);
        GameManager& gm = s.gm();
        ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::GAMEOVER; }, 300));
        EXPECT_GT(player.mistakes(), 0);
        // Only skill 0 is held to no finished order; at 0.3 some may succeed before the game is
        // lost.
        if (skill == 0.0f) {
            EXPECT_EQ(gm.session().currentOrderComplete, 0);
        }
    }
}

TEST(Autoplay, ASeededRunReplaysExactly) {
    auto play = [](std::uint64_t seed) {
        GameScene s(seed);
        addPlayer(s, 0.85f, seed);
        s.h.run(90);
        GameManager& gm = s.gm();
        // The timer is compared exactly and the log line by line, so a run that drifts and still
        // ends on the same score fails.
        return std::tuple(gm.session().currentOrderComplete, gm.session().currentMagicStone, gm.session().currentState,
                          gm.session().currentTimer, s.h.log.texts());
    };
    EXPECT_EQ(play(31), play(31));
}

}  // namespace

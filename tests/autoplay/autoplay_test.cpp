// Whole games played by the stand-in player through the real input path.
#include "autoplay/autoplay.hpp"

#include <gtest/gtest.h>

#include "game/game_scene.hpp"
#include "engine/app/app.hpp"
#include "engine/scene/world_setups.hpp"

namespace {

using gametest::GameScene;

// The world takes ownership of the player through the unique_ptr, so the returned reference is
// good only while the scene lives. The cast is sound because the object passed in on this very
// line is an Autoplay.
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
            // A lost game also ends the wait. The checks below then report it with its order
            // count, instead of the run going on to the time limit.
            return gm.session().currentState == GameManager::GAMEOVER ||
                   (gm.session().currentOrderComplete >= 55 && gm.session().currentState == GameManager::PLAY);
        },
        1200))
        << gm.session().currentOrderComplete << " orders by the time limit";
    EXPECT_NE(gm.session().currentState, GameManager::GAMEOVER)
        << "after " << gm.session().currentOrderComplete << " orders";
    // Ranks are compared by address: the session points at the table's own record, not at a copy.
    EXPECT_EQ(gm.session().currentRank, &Rank::Get(Rank::A));
    EXPECT_EQ(gm.session().currentChance, 1);
    EXPECT_EQ(player.mistakes(), 0);
    // Both controls were used: taps on items and the take control over the zone.
    EXPECT_GT(player.taps(), 100);
    EXPECT_GT(player.takes(), 10);
    EXPECT_EQ(gm.session().listUnlockedCandy.size(), 6u);
}

TEST(Autoplay, LowSkillEndsInGameOver) {
    // Each skill gets a fresh scene and player with the same seed, so the second run starts with
    // nothing left from the first.
    for (float skill : {0.0f, 0.3f}) {
        SCOPED_TRACE(skill);
        GameScene s(8);
        Autoplay& player = addPlayer(s, skill, 8);
        GameManager& gm = s.gm();
        ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::GAMEOVER; }, 300));
        EXPECT_GT(player.mistakes(), 0);
        // Only a player with no skill is held to finishing no order. At 0.3 some orders may
        // succeed before the game is lost, so their count is left open.
        if (skill == 0.0f) {
            EXPECT_EQ(gm.session().currentOrderComplete, 0);
        }
    }
}

TEST(Autoplay, ASeededRunReplaysExactly) {
    // Each call builds its own scene and returns the results in a tuple, so two runs can be
    // compared after both scenes are gone. The log texts are part of it, which catches runs that
    // differ on the way but end with the same numbers.
    auto play = [](std::uint64_t seed) {
        GameScene s(seed);
        addPlayer(s, 0.85f, seed);
        s.h.run(90);
        GameManager& gm = s.gm();
        return std::tuple(gm.session().currentOrderComplete, gm.session().currentMagicStone, gm.session().currentState,
                          gm.session().currentTimer, s.h.log.texts());
    };
    EXPECT_EQ(play(31), play(31));
}

}  // namespace

namespace {

TEST(Autoplay, ItsOptionTakesASkillFromZeroToOneAndPutsThePlayerInTheWorld) {
    const auto& registered = engine::App::registeredOptions();
    struct Case {
        const char* arg;
        std::string error;
    };
    // NaN has its own case because every ordered comparison with it is false: a check that only
    // rejects values below 0 or above 1 would let it through.
    for (const Case& c : {Case{"--autoplay", ""}, Case{"--autoplay=0.4", ""}, Case{"--autoplay=1", ""},
                          Case{"--autoplay=nan", "--autoplay needs a skill from 0 to 1"},
                          Case{"--autoplay=2", "--autoplay needs a skill from 0 to 1"}})
        EXPECT_EQ(engine::parseOptions({c.arg}, registered).error, c.error) << c.arg;
    EXPECT_NE(engine::usage(registered).find("--autoplay[=SKILL]"), std::string::npos);

    // The bare option stands for full skill, so "--autoplay" must give 1.0 while "--autoplay=0.4"
    // gives 0.4.
    for (auto [arg, skill] : {std::pair{"--autoplay", 1.0f}, std::pair{"--autoplay=0.4", 0.4f}}) {
        engine::World world;
        engine::WorldSetups::run(world, engine::parseOptions({"--headless", arg}, registered).options);
        auto* player = world.subsystem<Autoplay>();
        ASSERT_NE(player, nullptr) << arg;
        EXPECT_FLOAT_EQ(player->skill(), skill);
    }
    // Without the option the setups must leave the world without a player, or ordinary games would
    // play themselves.
    engine::World without;
    engine::WorldSetups::run(without, engine::parseOptions({"--headless"}, registered).options);
    EXPECT_EQ(without.subsystem<Autoplay>(), nullptr);
}

}  // namespace

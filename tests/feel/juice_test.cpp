// The game scene's juice: every moment shows, the calm version replaces motion, and none of
// it changes how a seeded game plays.
#include "feel/juice.hpp"

#include <gtest/gtest.h>

#include "audio/music_mixer.hpp"
#include "engine/platform/vibration.hpp"
#include "audio/music_player.hpp"
#include "engine/ui/camera.hpp"
#include "autoplay/autoplay.hpp"
#include "game/game_scene.hpp"
#include "progress/player_progress.hpp"
#include "progress/settings.hpp"

namespace {

using gametest::GameScene;

feel::Juice& juiceOf(GameScene& s) {
    return *s.world().find("Juice")->get<feel::Juice>();
}

int childrenNamed(const engine::SceneObject& o, std::string_view name) {
    int n = 0;
    for (auto& c : o.children())
        if (!c->destroyed() && c->name == name) ++n;
    return n;
}

engine::Camera& cameraOf(GameScene& s) {
    return *s.world().findWithTag("MainCamera")->get<engine::Camera>();
}

engine::Image& redFlash(GameScene& s) {
    return *s.world().find("Cauldron/Body/Flash")->get<engine::Image>();
}

ActiveBuff guardOf(int stack) {
    ActiveBuff b(Buff::GUARD);
    b.stack = stack;
    return b;
}

Ingredient::TYPE needed(GameScene& s) {
    return s.gm().session().currentOrder->ingredients.front();
}

// An ingredient on screen that the order does not want next; GRASS when none rides yet.
engine::Ref<IngredientsMover> tapWrong(GameScene& s) {
    IngredientsMover* wrong = nullptr;
    s.runUntil(
        [&] {
            for (auto* m : s.ridingOnScreen())
                if (m->ingredientScript && m->ingredientScript->type != needed(s)) wrong = m;
            return wrong != nullptr;
        },
        30);
    if (!wrong) return nullptr;
    engine::Ref<IngredientsMover> item(wrong);
    s.h.tap(wrong->object().worldPosition().xy());
    s.h.step();
    return item;
}

class JuiceTest : public ::testing::Test {};

TEST_F(JuiceTest, ARightIngredientPopsAndSparklesAndCountsTheStreak) {
    GameScene s;
    ASSERT_TRUE(s.startFirstOrder());
    feel::Juice& juice = juiceOf(s);
    ASSERT_TRUE(s.tapWhenRiding(needed(s)));
    EXPECT_EQ(juice.streak(), 1);
    s.h.run(0.45f);  // the flight of 0.4 s, and the landing
    EXPECT_GT(childrenNamed(juice.object(), "Sparkle"), 4);
    EXPECT_EQ(childrenNamed(juice.object(), "Pop Ring"), 1);
    s.h.run(1);
    EXPECT_EQ(childrenNamed(juice.object(), "Sparkle"), 0) << "sparkles go when their burst ends";
    // Right to the end of the order: the tap that completes it still counts.
    int rights = 1;
    const int done = s.gm().session().currentOrderComplete;
    while (s.gm().session().currentOrderComplete == done) {
        ASSERT_TRUE(s.tapWhenRiding(needed(s)));
        EXPECT_EQ(juice.streak(), ++rights);
    }
    // The next order starts a streak of its own.
    ASSERT_TRUE(s.runUntil([&] { return s.gm().session().currentState == GameManager::PLAY; }, 5));
    ASSERT_TRUE(s.tapWhenRiding(needed(s)));
    EXPECT_EQ(juice.streak(), 1);
}

TEST_F(JuiceTest, AWrongIngredientIsCrossedFlashedAndShakes) {
    GameScene s;
    ASSERT_TRUE(s.startFirstOrder());
    s.gm().session().activeBuffs.Apply(guardOf(1));
    s.h.step();
    feel::Juice& juice = juiceOf(s);
    auto item = tapWrong(s);
    ASSERT_TRUE(item);
    EXPECT_EQ(juice.streak(), 0);
    EXPECT_EQ(childrenNamed(item->object(), "Wrong Mark"), 1);
    // The guard took the hit: the shield shatters into its pieces.
    EXPECT_EQ(s.gm().session().currentChance, 1);
    s.h.step(2);
    EXPECT_EQ(childrenNamed(juice.object(), "Shard"), 5);
    bool shook = false;
    float flashPeak = 0;
    engine::Image* red = &redFlash(s);
    for (int i = 0; i < 40; ++i) {
        s.h.step();
        shook = shook || cameraOf(s).shake.length() > 1;
        flashPeak = std::max(flashPeak, red->opacity());
    }
    EXPECT_TRUE(shook);
    EXPECT_GT(flashPeak, 0.5f);
    s.h.run(0.5f);
    EXPECT_EQ(cameraOf(s).shake, engine::Vec2{}) << "a shake always comes to rest";
    EXPECT_FLOAT_EQ(red->opacity(), 0);
}

// A mistake the shield took buzzes lightly, the mistake that ends the game buzzes as the
// end, once; with the option off the phone stays still.
TEST_F(JuiceTest, AMistakeAndTheGameEndBuzzThePhoneUnlessTheOptionIsOff) {
    for (bool on : {true, false}) {
        auto motor = std::make_unique<engine::TestVibration>();
        engine::TestVibration& buzzed = *motor;
        GameScene s;
        engine::setVibration(s.world(), std::move(motor));
        Settings::of(s.world()).setVibration(on);
        ASSERT_TRUE(s.startFirstOrder());
        s.gm().session().activeBuffs.Apply(guardOf(1));
        ASSERT_TRUE(tapWrong(s));
        s.h.step(2);
        ASSERT_NE(s.gm().session().currentState, GameManager::GAMEOVER);
        const auto afterMistake = buzzed.pulses;
        ASSERT_TRUE(tapWrong(s));
        ASSERT_EQ(s.gm().session().currentState, GameManager::GAMEOVER);
        s.h.run(1);
        using Pulses = std::vector<std::vector<int>>;
        const Pulses mistakeOnly{feel::Juice::kMistakeBuzz};
        const Pulses mistakeAndEnd{feel::Juice::kMistakeBuzz, feel::Juice::kGameOverBuzz};
        EXPECT_EQ(afterMistake, on ? mistakeOnly : Pulses{}) << on;
        EXPECT_EQ(buzzed.pulses, on ? mistakeAndEnd : Pulses{}) << on;
    }
}

TEST_F(JuiceTest, ReduceMotionTurnsShakesAndFlashesIntoCalmFades) {
    GameScene s;
    // After the scene's set-up, which reads the options from the (fresh) data folder.
    Settings::of(s.world()).setReduceMotion(true);
    ASSERT_TRUE(s.startFirstOrder());
    s.gm().session().activeBuffs.Apply(guardOf(1));
    ASSERT_TRUE(tapWrong(s));
    engine::Image* red = &redFlash(s);
    std::vector<float> flash;
    for (int i = 0; i < 60; ++i) {
        s.h.step();
        EXPECT_EQ(cameraOf(s).shake, engine::Vec2{});
        flash.push_back(red->opacity());
    }
    EXPECT_EQ(childrenNamed(juiceOf(s).object(), "Shard"), 0) << "no pieces fly";
    // The flash swells and fades: it never jumps by more than a small step a frame.
    float peak = 0, worstStep = 0;
    for (std::size_t i = 1; i < flash.size(); ++i) {
        peak = std::max(peak, flash[i]);
        worstStep = std::max(worstStep, std::fabs(flash[i] - flash[i - 1]));
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(worstStep, 0.05f);
}

TEST_F(JuiceTest, TheSceneFrostsWhileTimeIsSlowedAndThawsAfter) {
    GameScene s;
    ASSERT_TRUE(s.startFirstOrder());
    auto* frost = s.world().find("Juice")->find("Frost")->get<engine::FadePanel>();
    ASSERT_NE(frost, nullptr);
    EXPECT_FALSE(frost->shown());
    ActiveBuff slow(Buff::TIME_SLOW);
    slow.stackTime = 0.8f;
    s.gm().session().activeBuffs.Apply(slow);
    s.h.run(0.6f);
    EXPECT_TRUE(frost->shown());
    EXPECT_FLOAT_EQ(frost->opacity(), 1);
    // 0.8 s of slowed time; then the frost fades away.
    s.h.run(2);
    EXPECT_FALSE(frost->shown());
}

TEST_F(JuiceTest, TheGameEndsInSmokeAndTheCardGetsAQuietBedThatFadesWhenTheSceneGoes) {
    GameScene s;
    ASSERT_TRUE(s.startFirstOrder());
    ASSERT_TRUE(tapWrong(s));
    ASSERT_EQ(s.gm().session().currentState, GameManager::GAMEOVER);
    s.h.step();
    EXPECT_EQ(childrenNamed(juiceOf(s).object(), "Smoke"), 3) << "the brew goes out";
    MusicPlayer* bed = MusicMixer::getMusicPlayer(s.world(), MusicMixer::MUSIC_2);
    ASSERT_NE(bed, nullptr);
    s.h.run(2.5f);
    EXPECT_TRUE(bed->isPlaying());
    ASSERT_NE(bed->source(), nullptr);
    EXPECT_EQ(bed->source()->clip()->name, "BGM-GameOver");
    s.world().loadScene("Game");
    s.h.step(2);
    EXPECT_EQ(bed->status, MusicPlayer::FadingOut);
}

TEST_F(JuiceTest, TheJuiceNeverChangesHowASeededGamePlays) {
    auto play = [](bool juiced) {
        // Both games start from the same player: the first one's result stays in memory.
        PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
        GameScene s(3);
        if (!juiced) s.world().destroy(s.world().find("Juice"));
        s.world().addSubsystem(std::make_unique<Autoplay>(0.6f, 3));
        bool sparkled = false;
        // To the end of this one game (a tap on the card would start the next scene).
        for (int i = 0; i < 60 * 40 && s.gm().session().currentState != GameManager::GAMEOVER; ++i) {
            s.h.step();
            if (auto* j = s.world().find("Juice"))
                sparkled = sparkled || childrenNamed(*j, "Sparkle") > 0;
        }
        EXPECT_EQ(sparkled, juiced);
        GameManager& gm = s.gm();
        return std::tuple(gm.session().currentOrderComplete, gm.session().currentMagicStone, gm.session().currentState,
                          gm.session().currentTimer, s.h.log.texts());
    };
    EXPECT_EQ(play(true), play(false));
}

}  // namespace

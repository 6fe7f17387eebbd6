// From the splash to the menu to the game and back: fades, music, the record on the menu,
// the first-run hint, and whole runs played by the stand-in player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "audio/music_mixer.hpp"
#include "audio/music_data.hpp"
#include "audio/music_player.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/advertising.hpp"
#include "engine/platform/data_folder.hpp"
#include "autoplay/autoplay.hpp"
#include "engine/ui/animator.hpp"
#include "game/game_scene.hpp"
#include "shell/tutorial.hpp"
#include "shell/main_menu_manager.hpp"
#include "shell/menu_progress_script.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"
#include "progress/settings.hpp"
#include "shell/splash_manager.hpp"
#include "engine/audio/audio_settings.hpp"
#include "engine/scene/resources.hpp"
#include "support/harness.hpp"

namespace {

template <class T>
T* findComponent(engine::World& world) {
    T* found = nullptr;
    world.forEachObject([&](engine::SceneObject& o) {
        if (!found) found = o.get<T>();
    });
    return found;
}

MusicPlayer& music1(engine::World& world) {
    return *MusicMixer::getMusicPlayer(world, MusicMixer::MUSIC_1);
}

std::string clipName(engine::World& world) {
    const auto* source = music1(world).source();
    return source && source->clip() ? source->clip()->name : "";
}

class Flow : public ::testing::Test {
  protected:
    // The world's advertising, driven by hand, with the banner as the game scene leaves it.
    void testAdverts(engine::World& world) {
        auto made = std::make_unique<engine::TestAdvertising>();
        made->banner = true;
        ads = made.get();
        engine::setAdvertising(world, std::move(made));
    }

    gametest::TempDataFolder data;
    engine::TestAdvertising* ads = nullptr;
};

TEST_F(Flow, TheMenuFadesInWithItsMusicAndPlayFadesOutIntoAFreshGame) {
    testing_support::Harness h;
    testAdverts(*h.world);
    ASSERT_TRUE(h.load("Main Menu"));
    h.step();
    auto* menu = findComponent<MainMenuManager>(*h.world);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(ads->banner);
    EXPECT_EQ(clipName(*h.world), "BGM-MainMenu");
    EXPECT_EQ(music1(*h.world).status, MusicPlayer::FadingIn);
    engine::FadePanel& black = *menu->blackOverlay;
    EXPECT_TRUE(black.shown());
    EXPECT_GT(black.opacity(), 0.95f);
    h.run(0.5f);
    EXPECT_NEAR(black.opacity(), 0.5f, 0.05f);
    h.run(0.55f);
    EXPECT_FALSE(black.shown()) << "hidden once the fade from black is done";

    h.press(engine::Action::Confirm);  // the play button
    h.step();
    EXPECT_TRUE(black.shown());
    h.run(0.15f);
    EXPECT_NEAR(black.opacity(), 0.5f, 0.1f);
    EXPECT_EQ(h.world->sceneName(), "Main Menu");
    h.run(0.2f);
    EXPECT_EQ(h.world->sceneName(), "Game");
    EXPECT_NE(GameManager::instance.get(), nullptr);
}

// One game however fast Play is pressed again, and its music takes over from the menu's.
TEST_F(Flow, PlayPressedTwiceQuicklyStartsOneGameWithItsOwnMusic) {
    testing_support::Harness h;
    ASSERT_TRUE(h.load("Main Menu"));
    h.run(1.1f);
    ASSERT_EQ(clipName(*h.world), "BGM-MainMenu");
    const auto before = h.world->scenesLoaded();
    for (int gap : {1, 3, 5}) {
        h.press(engine::Action::Confirm);
        h.step(gap);
    }
    h.run(1);
    EXPECT_EQ(h.world->sceneName(), "Game");
    EXPECT_EQ(h.world->scenesLoaded(), before + 1);
    EXPECT_EQ(clipName(*h.world), std::filesystem::path(MusicData::RESOURCE_BGM_GAMEPLAY).filename().string());
    EXPECT_TRUE(music1(*h.world).isPlaying());
}

// A tap skips the splash; a double tap, in one frame or in two, loads the menu once.
TEST_F(Flow, ATapSkipsTheSplashAndADoubleTapLoadsTheMenuOnce) {
    for (int gap : {0, 1}) {
        SCOPED_TRACE(gap);
        testing_support::Harness h;
        ASSERT_TRUE(h.load("Splash"));
        h.step(3);
        const auto before = h.world->scenesLoaded();
        const engine::Vec2 corner{20, 20};  // nothing of the menu's there
        h.tap(corner);
        h.step(gap);
        h.tap(corner);
        h.step(3);
        EXPECT_EQ(h.world->sceneName(), "Main Menu");
        EXPECT_EQ(h.world->scenesLoaded(), before + 1);
    }
}

TEST_F(Flow, TheOptionsViewChangesTheSettingsAtOnce) {
    testing_support::Harness h;
    ASSERT_TRUE(h.load("Main Menu"));
    h.run(1.1f);
    engine::World& w = *h.world;
    auto at = [&](const char* path) { return w.find(path)->worldPosition().xy(); };
    h.tap(at("View Main/Options"));
    h.run(0.3f);
    ASSERT_TRUE(w.find("Options Card/View Options")->activeSelf());
    // A tap a quarter along the music bar, and on the reduce-motion switch.
    const engine::Vec2 bar = at("Options Card/View Options/Music");
    h.tap({bar.x - 150, bar.y});
    h.step(2);
    EXPECT_NEAR(Settings::of(w).musicVolume(), 0.25f, 0.01f);
    EXPECT_NEAR(engine::AudioSettings::of(w).volume(engine::AudioGroup::Music), 0.25f, 0.01f);
    EXPECT_EQ(w.find("Options Card/View Options/Music Value")->get<engine::Label>()->text, "25%");
    engine::SceneObject& logo = *w.find("Logo");
    h.tap(at("Options Card/View Options/Reduce Motion"));
    h.step(2);
    EXPECT_TRUE(Settings::of(w).reduceMotion());
    const engine::Vec3 still = logo.localPosition;
    h.run(0.5f);
    EXPECT_EQ(logo.localPosition.y, still.y) << "the logo's float holds still";
    EXPECT_EQ(w.find("Options Card/View Options/Reduce Motion/State")->get<engine::Label>()->text, "On");
    // Enter closes the view (its Done button) and leaves the menu as it was.
    h.press(engine::Action::Confirm);
    h.run(0.3f);
    EXPECT_FALSE(w.find("Options Card/View Options")->activeSelf());
    EXPECT_EQ(w.sceneName(), "Main Menu");
}

TEST_F(Flow, TheSplashGoesToTheMenuWhenItsAnimationSaysSo) {
    testing_support::Harness h;
    testAdverts(*h.world);
    ASSERT_TRUE(h.load("Splash"));
    h.run(1.0f);
    EXPECT_EQ(h.world->sceneName(), "Splash");
    EXPECT_EQ(ads->initializations, 1);
    EXPECT_TRUE(ads->consented("house"));
    h.run(0.6f);
    EXPECT_EQ(h.world->sceneName(), "Main Menu");
}

TEST_F(Flow, TheSplashOpensWithItsStingInBothCuts) {
    const struct {
        bool calm;
        const char* trigger;
        float switchAt;  // when the cut's last mark loads the menu
    } cuts[] = {{false, "Start", 1.4f}, {true, "Start Calm", 1.2f}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.trigger);
        testing_support::Harness h;
        Settings::of(*h.world).setReduceMotion(cut.calm);  // the harness starts from the defaults
        auto& audio = *h.world->subsystem<engine::Audio>();
        audio.setCapture(true);
        ASSERT_TRUE(h.load("Splash"));
        engine::Animator* animator = nullptr;
        h.world->forEachObject([&](engine::SceneObject& o) {
            if (o.get<SplashManager>()) animator = o.get<engine::Animator>();
        });
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->currentTrigger(), cut.trigger);
        h.run(0.5f);
        EXPECT_EQ(audio.oneShotsPlaying(), 1);
        float peak = 0;
        for (float v : audio.captured()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << "the splash starts silent";
        while (h.world->sceneName() == "Splash" && h.world->time() < 5) h.step();
        EXPECT_EQ(h.world->sceneName(), "Main Menu");
        EXPECT_NEAR(h.world->time(), cut.switchAt, 0.05);
    }
}

TEST_F(Flow, TheHintOfTheFirstGameHoldsTheFirstOrderAndIsShownOnce) {
    engine::TestDataFolder folder;
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();  // a new player
    {
        gametest::GameScene s(6, folder.path());
        GameManager& gm = s.gm();
        s.h.step(2);
        ASSERT_TRUE(s.closePopup());  // the first candy
        ASSERT_TRUE(s.runUntil([&] { return s.openPopup() != nullptr; }, 2));
        EXPECT_EQ(s.openPopup()->object().name, "How To Play Popup");
        const float timer = gm.session().currentTimer;
        s.h.run(10);
        EXPECT_NE(gm.session().currentState, GameManager::PLAY) << "the order waits for the reader";
        EXPECT_FLOAT_EQ(gm.session().currentTimer, timer);
        ASSERT_TRUE(s.closePopup());
        ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::PLAY; }, 1));
        EXPECT_FLOAT_EQ(gm.session().currentTimer, gm.session().maxTimer);
        EXPECT_FALSE(PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime);
    }
    // The next game, in a new run of the program, starts without it.
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
    gametest::GameScene s(6, folder.path());
    ASSERT_TRUE(s.startFirstOrder());
    EXPECT_FALSE(s.h.logged("Popup \"How To Play\""));
    EXPECT_FALSE(PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime);
}

TEST_F(Flow, AutoplayRunsGameAfterGameFromTheSplashAndTheMenuShowsTheBestAfterARestart) {
    engine::TestDataFolder folder;
    std::int64_t best = 0, stones = 0;
    {
        gametest::TempDataFolder at(folder.path());
        testing_support::Harness h(9);
        auto& player = static_cast<Autoplay&>(h.world->addSubsystem(std::make_unique<Autoplay>(0.75f, 9)));
        ASSERT_TRUE(h.load("Splash"));
        // Two games to the end, then into the third: it must start from construction values.
        int games = 0;
        for (int i = 0; i < 60 * 240 && player.gamesStarted() < 3; ++i) h.step();
        for (auto& line : h.log.texts())
            if (line.rfind("Game result: ", 0) == 0) ++games;
        ASSERT_EQ(games, 2);
        ASSERT_EQ(player.gamesStarted(), 3);
        for (int i = 0; i < 60 * 5 && h.world->sceneName() != "Game"; ++i) h.step();
        ASSERT_NE(GameManager::instance.get(), nullptr);
        GameManager& gm = *GameManager::instance;
        EXPECT_EQ(gm.session().currentOrderComplete, 0);
        EXPECT_EQ(gm.session().currentMagicStone, 0);
        EXPECT_EQ(gm.session().currentChance, 1);
        EXPECT_TRUE(gm.session().activeBuffs.empty());
        EXPECT_LE(gm.session().listUnlockedCandy.size(), 1u);
        best = PlayerProgress::currentPlayerProgress()->highestOrder;
        stones = PlayerProgress::currentPlayerProgress()->magicStone;
        EXPECT_GT(stones, 0);
    }
    // A new start of the program: the menu reads the save file.
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
    gametest::TempDataFolder at(folder.path());
    testing_support::Harness h;
    ASSERT_TRUE(h.load("Main Menu"));
    h.step();
    auto* card = findComponent<MenuProgressScript>(*h.world);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bestText->text, best == 1 ? "1 order" : std::to_string(best) + " orders");
    EXPECT_EQ(card->stonesText->text, std::to_string(stones));
}

}  // namespace

// Every scene we ship builds without one error line: a reference the data names but the scene
// lacks (a path left behind when a card moved into a template) is an error the game only logs.
TEST_F(Flow, EveryShippedSceneBuildsWithoutAnErrorLine) {
    std::vector<std::string> scenes;
    for (const auto& e : std::filesystem::directory_iterator(engine::Resources::root() + "/scenes"))
        if (e.path().extension() == ".json") scenes.push_back(e.path().stem().string());
    ASSERT_GE(scenes.size(), 4u);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        testing_support::Harness h;
        ASSERT_TRUE(h.load(scene));
        h.step(2);
        for (const auto& line : h.log.lines())
            EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
    }
}

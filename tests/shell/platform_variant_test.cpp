// The menu as the browser build shows it: no keys to name in the hint, no full-screen
// switch the page cannot honour; the desktop keeps its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/platform_kind.hpp"
#include "engine/platform/share.hpp"
#include "engine/platform/vibration.hpp"
#include "engine/ui/label.hpp"
#include "game/game_scene.hpp"

namespace {

struct Seen {
    std::string hint;
    bool fullScreenCaption, fullScreenSwitch, reduceMotionSwitch;
};

Seen menuIn(engine::platform::Kind kind) {
    gametest::TempDataFolder data;
    engine::platform::pretend(kind);
    testing_support::Harness h;
    const bool loaded = h.load("Main Menu");
    engine::platform::reset();
    EXPECT_TRUE(loaded);
    if (!loaded) return {};
    auto active = [&](const char* path) { return h.world->find(path)->activeSelf(); };  // the options view itself waits hidden
    return {h.world->find("View Main/Keys")->get<engine::Label>()->text, active("Options Card/View Options/Full Screen Caption"),
            active("Options Card/View Options/Full Screen"), active("Options Card/View Options/Reduce Motion")};
}

TEST(PlatformVariant, TheBrowserMenuNamesNoKeysAndHidesOnlyTheFullScreenSwitch) {
    const Seen desktop = menuIn(engine::platform::Kind::Desktop);
    EXPECT_EQ(desktop.hint, "Esc twice to quit   \u00b7   F11 full screen");
    EXPECT_TRUE(desktop.fullScreenCaption);
    EXPECT_TRUE(desktop.fullScreenSwitch);

    const Seen browser = menuIn(engine::platform::Kind::Browser);
    EXPECT_EQ(browser.hint, "Tap Play to start");
    EXPECT_FALSE(browser.fullScreenCaption);
    EXPECT_FALSE(browser.fullScreenSwitch);
    EXPECT_TRUE(browser.reduceMotionSwitch);
}

// A device that cannot share (a browser without a share dialog) shows no share control.
TEST(PlatformVariant, TheShareControlShowsOnlyWhereTheDeviceCanShare) {
    for (bool canShare : {true, false}) {
        auto share = std::make_unique<engine::TestShare>();
        share->canShare = canShare;
        gametest::TempDataFolder data;
        testing_support::Harness h;
        engine::setShare(*h.world, std::move(share));
        ASSERT_TRUE(h.load("Game"));
        EXPECT_EQ(h.world->find("Canvas UI/Game Over Panel/Share")->activeSelf(), canShare) << canShare;
    }
}

}  // namespace

namespace {

// The vibration switch, in the menu's options and in the game's: only where the device can
// buzz (a phone's browser with the API; no desktop, no iPhone).
TEST(PlatformVariant, TheVibrationSwitchShowsOnlyWhereTheDeviceCanBuzz) {
    for (bool canBuzz : {true, false}) {
        for (const char* scene : {"Main Menu", "Game"}) {
            gametest::TempDataFolder data;
            testing_support::Harness h;
            if (canBuzz) engine::setVibration(*h.world, std::make_unique<engine::TestVibration>());
            ASSERT_TRUE(h.load(scene));
            const std::string view = std::string(scene) == "Game" ? "Canvas UI/Options Card/View Options/" : "Options Card/View Options/";
            for (const char* name : {"Vibration", "Vibration Caption"}) {
                auto* o = h.world->find(view + name);
                ASSERT_NE(o, nullptr) << scene << " " << name;
                EXPECT_EQ(o->activeSelf(), canBuzz) << scene << " " << name;
            }
        }
    }
}

}  // namespace

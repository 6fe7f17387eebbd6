#pragma once
// A Back key held since the screen before, arriving on the main menu: the menu's double-back
// quit must not arm on it (one more press would quit the game), nor on its release; a
// fresh press does.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "shell/quit_game_script.hpp"
#include "support/harness.hpp"

namespace testing_support {

inline void expectHeldBackIsNoPressOnTheMenu(Harness& h) {
    ASSERT_EQ(h.world->sceneName(), "Main Menu");
    QuitGameScript* quit = nullptr;
    h.world->forEachObject([&](engine::SceneObject& o) {
        if (!quit) quit = o.get<QuitGameScript>();
    });
    ASSERT_NE(quit, nullptr);
    h.run(1);
    EXPECT_FALSE(quit->isPressEscapedOnce) << "held from the screen before";
    h.world->input().pushAction(engine::Action::Back, false);
    h.run(0.5f);
    EXPECT_FALSE(quit->isPressEscapedOnce) << "its release is no press either";
    h.press(engine::Action::Back);
    h.run(0.5f);
    EXPECT_TRUE(quit->isPressEscapedOnce) << "a fresh press opens the window";
    EXPECT_FALSE(h.logged("Back Button pressed for the second time. EXITING....."));
}

}  // namespace testing_support

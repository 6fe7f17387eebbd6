// The game's controls on keyboard and gamepad, and pointer positions through the letterbox.
#include "engine/platform/input_map.hpp"
#include "engine/render/viewport.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Controls, KeysAndButtonsMapToTheGamesActions) {
    using A = std::vector<Action>;
    // SDL key codes of printable keys are their characters; 27 is Escape, 13 Return.
    EXPECT_EQ(actionsForKey(' '), (A{Action::Take, Action::Confirm}));
    EXPECT_EQ(actionsForKey('\r'), A{Action::Confirm});
    EXPECT_EQ(actionsForKey('p'), A{Action::Pause});
    EXPECT_EQ(actionsForKey(27), (A{Action::Back, Action::Pause}));
    EXPECT_EQ(actionsForKey('x'), A{});
    // Gamepad: A = 0, B = 1, Start = 6 in SDL's numbering.
    EXPECT_EQ(actionsForPadButton(0), (A{Action::Take, Action::Confirm}));
    EXPECT_EQ(actionsForPadButton(1), (A{Action::Back, Action::Pause}));
    EXPECT_EQ(actionsForPadButton(6), A{Action::Pause});
    EXPECT_EQ(actionsForPadButton(3), A{});
    // The focus: Tab and Shift+Tab, the arrows (SDL's scancode-based codes), the d-pad
    // (11-14: up, down, left, right) and the shoulders (9 left, 10 right).
    EXPECT_EQ(actionsForKey('\t'), A{Action::Next});
    EXPECT_EQ(actionsForKey('\t', true), A{Action::Previous});
    EXPECT_EQ(actionsForKey(0x40000052), A{Action::Up});
    EXPECT_EQ(actionsForKey(0x4000004F), A{Action::Right});
    EXPECT_EQ(actionsForPadButton(11), A{Action::Up});
    EXPECT_EQ(actionsForPadButton(14), A{Action::Right});
    EXPECT_EQ(actionsForPadButton(9), A{Action::Previous});
    EXPECT_EQ(actionsForPadButton(10), A{Action::Next});
}

TEST(Controls, TheStickMovesOncePerPushAndIgnoresARestingTilt) {
    using C = std::vector<StickDirections::Change>;
    StickDirections stick;
    EXPECT_EQ(stick.move(0, 12000), C{}) << "a tilt short of half way";
    EXPECT_EQ(stick.move(0, 20000), (C{{Action::Right, true}}));
    EXPECT_EQ(stick.move(0, 32767), C{}) << "held over: no second move";
    EXPECT_EQ(stick.move(0, 12000), C{}) << "coming back stays down until near the middle";
    EXPECT_EQ(stick.move(0, 3000), (C{{Action::Right, false}}));
    // Straight across to the other side lets go of one and takes the other.
    stick.move(1, -30000);
    EXPECT_EQ(stick.move(1, 30000), (C{{Action::Up, false}, {Action::Down, true}}));
    EXPECT_EQ(stick.move(4, 30000), C{}) << "the triggers are no direction";
}

TEST(Controls, PointerPositionsMapThroughTheLetterbox) {
    // A square 1000x1000 window: the screen is 562.5x1000 in the middle.
    Viewport v = Viewport::fit(1000, 1000);
    EXPECT_FLOAT_EQ(v.scale, 1000.0f / 1920.0f);
    EXPECT_FLOAT_EQ(v.x, 218);
    auto centre = v.toWorld(218 + 281.25f, 500);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 540, 0.5);
    EXPECT_NEAR(centre->y, 960, 0.5);
    auto bottomLeft = v.toWorld(219, 999);
    ASSERT_TRUE(bottomLeft);
    EXPECT_LT(bottomLeft->y, 5) << "y grows upwards";
    EXPECT_FALSE(v.toWorld(100, 500)) << "a press on the bar";
    Vec2 back = v.toOutput(*centre);
    EXPECT_NEAR(back.x, 499.25f, 0.01);
    EXPECT_NEAR(back.y, 500, 0.01);
}

}  // namespace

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

// Text through real fonts: the face found, labels drawn, preferred sizes.
#include "support/harness.hpp"
#include "support/presentation.hpp"

#include "engine/render/font_library.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/label.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Fonts and labels are tested through whichever real fonts the machine has, so checks use bounds
// and ratios rather than exact glyph sizes. Drawn labels are captured as pixels, and bright ones
// are counted in a rectangle whose right and bottom edges are excluded. Font lookup and preferred
// sizes are checked without drawing.
int brightPixels(const Pixels& px, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (px.at(x, y).r > 0.5f) ++n;
    return n;
}

TEST(Fonts, FamiliesAreCheckedAndFallBack) {
    auto& lib = FontLibrary::instance();
    std::string face = lib.resolvedFamily("", true);
    EXPECT_TRUE(face == "Comfortaa" || face == "DejaVu Sans") << face;
    // The capture must exist before the lookup, since the lookup itself logs the missing family.
    log::Capture log;
    EXPECT_NE(lib.resolvedFamily("No Such Family 42", false), "No Such Family 42");
    EXPECT_TRUE(testing_support::loggedPart(log, "No Such Family 42"));
    EXPECT_FALSE(lib.fileFor("No Such Family 42", false).empty()) << "the fallback still has a file";
}

TEST(Labels, DrawTheirTextInsideTheirBox) {
    testing_support::Harness h;
    SceneObject& cam = h.world->create("Cam");
    cam.tag = "MainCamera";
    // On black, only the white text can pass the brightness threshold.
    cam.add<Camera>().background = {0, 0, 0, 1};
    SceneObject& o = h.world->create("Label");
    o.localPosition = {540, 960, 0};
    auto& label = o.add<Label>();
    label.text = "Brewmire";
    label.fontSize = 100;
    label.color = {1, 1, 1, 1};
    auto px = testing_support::capture(*h.world);
    int inside = brightPixels(px, 240, 860, 840, 1060);
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(brightPixels(px, 0, 0, 1080, 800), 0);

    label.align = TextAlign::Left;
    // Centred on x 540, a box 1000 wide starts at 540 - 500 = 40, where the count below begins.
    label.size = {1000, 200};
    px = testing_support::capture(*h.world);
    EXPECT_GT(brightPixels(px, 40, 860, 300, 1060), 500) << "left aligned text starts at the box's left";
}

TEST(Labels, PreferredSizeGrowsWithTextAndWraps) {
    testing_support::Harness h;
    auto& label = h.world->create("L").add<Label>();
    label.fontSize = 40;
    label.text = "Tap";
    Vec2 shortSize = label.preferredSize({1000, INFINITY});
    label.text = "Tap the ingredients in recipe order before the timer runs out";
    // With infinite width nothing wraps, so this is the one-line size that the 400-wide
    // measurement is set against.
    Vec2 longSize = label.preferredSize({INFINITY, INFINITY});
    Vec2 wrapped = label.preferredSize({400, INFINITY});
    EXPECT_GT(shortSize.x, 0);
    EXPECT_GT(longSize.x, shortSize.x * 5);
    EXPECT_FLOAT_EQ(longSize.y, shortSize.y) << "one line unwrapped";
    EXPECT_LE(wrapped.x, 400);
    EXPECT_GE(wrapped.y, shortSize.y * 3) << "wraps onto several lines";
    // With wrapping off the 400 limit no longer adds lines, and the height returns to that of one
    // line.
    label.wrap = false;
    EXPECT_FLOAT_EQ(label.preferredSize({400, INFINITY}).y, shortSize.y);
    // Empty text measures zero both ways, not one line high.
    label.text.clear();
    EXPECT_EQ(label.preferredSize({400, INFINITY}), (Vec2{0, 0}));
}

}  // namespace

// Pixel probes on headless frames: colours, opacity, fills, order and letterboxing.
#include "support/harness.hpp"
#include "support/presentation.hpp"

#include "engine/platform/data_folder.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/fade_panel.hpp"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::addSquare;
using testing_support::capture;
using testing_support::near;
using testing_support::probe;

namespace {

const Color kBlack{0, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

// Each test gets a fresh world with one camera. Its opaque black background is what probes read
// where nothing is drawn, and what translucent colours blend with. Tests that must tell the
// background from black bars or gaps recolour it first.
class FrameProbe : public ::testing::Test {
protected:
    FrameProbe() {
        SceneObject& cam = h.world->create("Main Camera");
        cam.tag = "MainCamera";
        cam.add<Camera>().background = kBlack;
    }
    World& world() { return *h.world; }
    testing_support::Harness h;
};

TEST_F(FrameProbe, SpriteCentreShowsItsTintedColour) {
    struct Case {
        Color tint;
        Color expected;
    } cases[] = {
        {{1, 1, 1, 1}, {1, 1, 1, 1}},
        {{0, 0, 1, 1}, {0, 0, 1, 1}},
        {{1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}},
        {{1, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 1}},  // half opaque over black
    };
    for (auto& c : cases) {
        Image& img = addSquare(world(), {300, 1500}, {200, 200}, c.tint);
        auto px = capture(world());
        // The tolerance is needed because a half is no exact 8-bit level: 0.5 * 255 is 127.5, so
        // blended colours land slightly to one side.
        EXPECT_TRUE(near(probe(px, 300, 1500), c.expected, 4.0f / 255))
            << "tint " << c.tint.r << "," << c.tint.g << "," << c.tint.b << "," << c.tint.a;
        EXPECT_TRUE(near(probe(px, 300, 1700), kBlack)) << "outside the sprite";
        // The cases share one spot, so each square has to be gone before the next is captured; one
        // left behind would show through the half-opaque tint.
        world().destroy(&img.object());
        h.step();
    }
}

// Opacity multiplies down the tree: white under both panels comes out as 0.5 * 0.5 = 0.25 over
// black. Both panels stay at the origin, so the squares' local positions are also their screen
// positions, and the squares do not overlap, so each probe reads one of them.
TEST_F(FrameProbe, FadePanelDimsItsWholeSubtree) {
    SceneObject& panel = world().create("Panel");
    auto& fade = panel.add<FadePanel>();
    fade.setOpacity(0.5f);
    addSquare(world(), {540, 960}, {300, 300}, kWhite, &panel);
    SceneObject& inner = world().create("Inner", &panel);
    inner.add<FadePanel>().setOpacity(0.5f);
    addSquare(world(), {540, 400}, {200, 200}, kWhite, &inner);

    auto px = capture(world());
    EXPECT_TRUE(near(probe(px, 540, 960), {0.5f, 0.5f, 0.5f, 1}, 4.0f / 255));
    EXPECT_TRUE(near(probe(px, 540, 400), {0.25f, 0.25f, 0.25f, 1}, 4.0f / 255)) << "nested panels multiply";

    fade.hide();
    px = capture(world());
    EXPECT_TRUE(near(probe(px, 540, 960), kBlack)) << "a hidden panel hides its subtree";
}

TEST_F(FrameProbe, FillsShowTheirFraction) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float fill;
        // A point that must be white and one that must be black, chosen close to the fill's edge.
        // A 0.3 fill of the 1000-wide bar from its start covers x from 40 to 340, so 290 is lit
        // and 390 is not. Vertically it covers 120 of 400, y from 760 to 880, starting at the
        // bottom because y points up.
        Vec2 shown, hidden;
    } cases[] = {
        // A 1000x400 bar centred at (540, 960): x from 40 to 1040, y from 760 to 1160.
        {FillMethod::Horizontal, FillOrigin::Start, 0.3f, {290, 960}, {390, 960}},
        {FillMethod::Horizontal, FillOrigin::End, 0.3f, {790, 960}, {690, 960}},
        {FillMethod::Vertical, FillOrigin::Start, 0.3f, {540, 860}, {540, 900}},
        {FillMethod::Vertical, FillOrigin::End, 0.3f, {540, 1060}, {540, 1020}},
        {FillMethod::Radial, FillOrigin::Start, 0.25f, {800, 1100}, {280, 1100}},  // clockwise from the top
        {FillMethod::Radial, FillOrigin::End, 0.25f, {280, 1100}, {800, 1100}},
        {FillMethod::Horizontal, FillOrigin::Start, 7.0f, {1030, 960}, {540, 1300}},  // clamped to 1
        {FillMethod::Horizontal, FillOrigin::Start, -2.0f, {540, 1300}, {50, 960}},   // clamped to 0
    };
    for (auto& c : cases) {
        Image& bar = addSquare(world(), {540, 960}, {1000, 400});
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.setFill(c.fill);
        auto px = capture(world());
        std::string what = std::string(enumName(c.method)) + " " + std::string(enumName(c.origin)) + " " + std::to_string(c.fill);
        // An empty fill has nothing to show, so only its hidden point is checked; the shown point
        // of the -2 case lies outside the bar.
        if (c.fill > 0) {
            EXPECT_TRUE(near(probe(px, c.shown.x, c.shown.y), kWhite)) << what;
        }
        EXPECT_TRUE(near(probe(px, c.hidden.x, c.hidden.y), kBlack)) << what;
        world().destroy(&bar.object());
        h.step();
    }
}

TEST_F(FrameProbe, ChildrenDrawOverParentsAndSortOrderLiftsSiblings) {
    Image& parent = addSquare(world(), {540, 960}, {400, 400}, {1, 0, 0, 1});
    // The position is relative to the parent, so (0, 0) puts the child at the parent's centre,
    // (540, 960). It spans x from 490 to 590, which leaves the parent's red visible at 700.
    addSquare(world(), {0, 0}, {100, 100}, {0, 1, 0, 1}, &parent.object());
    Image& low = addSquare(world(), {200, 300}, {200, 200}, {0, 0, 1, 1});
    Image& high = addSquare(world(), {200, 300}, {200, 200}, {1, 1, 0, 1});
    // The two squares cover the same rectangle, so only the one drawn last can be seen. Without
    // this line that would be the yellow one, added later.
    low.object().sortOrder = 5;  // later in the list, but a higher order wins

    auto px = capture(world());
    EXPECT_TRUE(near(probe(px, 540, 960), {0, 1, 0, 1})) << "child over parent";
    EXPECT_TRUE(near(probe(px, 700, 960), {1, 0, 0, 1}));
    EXPECT_TRUE(near(probe(px, 200, 300), {0, 0, 1, 1})) << "sort order";
    (void)high;
}

TEST_F(FrameProbe, RotationAndScaleFollowTheTransform) {
    Image& bar = addSquare(world(), {540, 960}, {600, 40});
    // Turned, the bar spans y from 660 to 1260 and only 40 pixels across. The probe at (780, 960)
    // would be white if it were still lying flat, from 240 to 840.
    bar.object().localRotation.z = 90;  // now a tall bar
    auto px = capture(world());
    EXPECT_TRUE(near(probe(px, 540, 1200), kWhite));
    EXPECT_TRUE(near(probe(px, 780, 960), kBlack));

    bar.object().localRotation.z = 0;
    // The rotation is reset first, so the x scale shortens the bar along the screen's x: 600 * 0.5
    // = 300, from 390 to 690. That puts 680 just inside and 780 outside.
    bar.object().localScale = {0.5f, 1, 1};
    px = capture(world());
    EXPECT_TRUE(near(probe(px, 680, 960), kWhite));
    EXPECT_TRUE(near(probe(px, 780, 960), kBlack));
}

TEST_F(FrameProbe, LetterboxesTheScreenIntoAnyOutput) {
    // Blue sets the screen apart from the bars, which stay black whatever the camera's background
    // is. The scale is the smaller of the two ratios to 1080x1920, 0.5 in both captures; in the
    // wide one the screen spans x from (1200 - 540) / 2 = 330 to 870.
    world().find("Main Camera")->get<Camera>()->background = {0, 0, 1, 1};
    // 540x1200 is taller than 9:16: the screen is 540x960, with 120-pixel bars above and below.
    auto tall = capture(world(), 540, 1200);
    ASSERT_EQ(tall.width, 540);
    EXPECT_TRUE(near(tall.at(270, 60), kBlack));
    EXPECT_TRUE(near(tall.at(270, 1140), kBlack));
    EXPECT_TRUE(near(tall.at(270, 600), {0, 0, 1, 1}));
    // 1200x960 is wider: the screen is 540x960 in the middle, bars left and right.
    auto wide = capture(world(), 1200, 960);
    EXPECT_TRUE(near(wide.at(100, 480), kBlack));
    EXPECT_TRUE(near(wide.at(1100, 480), kBlack));
    EXPECT_TRUE(near(wide.at(600, 480), {0, 0, 1, 1}));
}

TEST_F(FrameProbe, ScreenshotsRoundTripThroughPng) {
    addSquare(world(), {100, 100}, {100, 100}, {1, 0, 0, 1});
    TestDataFolder scratch;  // this run's own folder, so parallel runs never share the file
    std::string file = (scratch.path() / "brewmire-probe.png").string();
    // No size is passed, so the file comes out at the full 1080x1920 checked below, and the probe
    // can use screen coordinates directly.
    ASSERT_TRUE(world().subsystem<RenderSystem>()->saveScreenshot(world(), file));
    auto back = decodeImageFile(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 1080);
    EXPECT_EQ(back->height, 1920);
    EXPECT_TRUE(near(probe(*back, 100, 100), {1, 0, 0, 1}));
    // A path that cannot be written is reported through the return value.
    EXPECT_FALSE(savePng(back.value(), "/nonexistent-dir/x.png"));
}

TEST_F(FrameProbe, MissingSpriteIsOneLogLineAndNothingDrawn) {
    Image& img = addSquare(world(), {540, 960}, {200, 200});
    // A name that cannot be found gives an empty sprite and a log line naming it. The image keeps
    // its size and tint, so it still draws as a white rectangle.
    img.sprite = Sprite::load("Sprites/Does Not Exist");
    EXPECT_TRUE(img.sprite.empty());
    EXPECT_TRUE(testing_support::loggedPart(h.log, "Sprites/Does Not Exist"));
    auto px = capture(world());
    EXPECT_TRUE(near(probe(px, 540, 960), kWhite)) << "a sprite-less image is a plain tinted rectangle";
}

}  // namespace

namespace {

// The size read from the file must equal the decoded picture's exactly, with no tolerance, so code
// can lay out by the one and draw the other. A file that is not there gives no size.
TEST(Pictures, DeclaredSizeMatchesTheRaster) {
    for (const char* name : {"White", "Triangle", "Disc", "ViewBoxOnly"}) {
        std::string file = testing_support::testSprite(name);
        auto declared = imageFileSize(file);
        auto raster = decodeImageFile(file);
        ASSERT_TRUE(declared && raster) << name;
        EXPECT_EQ(declared->x, static_cast<float>(raster->width)) << name;
        EXPECT_EQ(declared->y, static_cast<float>(raster->height)) << name;
    }
    EXPECT_FALSE(imageFileSize("/nonexistent/picture.svg"));
}

TEST(Pictures, AMissingSpriteIsLoggedOnce) {
    // The capture has to exist before the first load, or the one line would be missed. The name is
    // used by no other test here, so the count does not depend on which tests ran before.
    log::Capture log;
    Sprite::load("Sprites/Never There");
    Sprite::load("Sprites/Never There");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FrameProbe, ACameraShakeMovesThePictureAndTheBackgroundFillsTheGap) {
    addSquare(world(), {540, 960}, {200, 200}, kWhite);
    auto& cam = *world().findWithTag("MainCamera")->get<Camera>();
    cam.background = {0, 0, 1, 1};
    // In screen pixels, x to the right and y up. The square moves from x 440..640, y 860..1060 to
    // x 480..680, y 830..1030, and the probes sit 5 pixels either side of its new left and top
    // edges: 485 and 1025 are inside, 475 and 1035 outside.
    cam.shake = {40, -30};
    auto px = capture(world());
    // The square's left edge moved right by 40 and its top down by 30.
    EXPECT_TRUE(near(probe(px, 540 - 100 + 45, 960 + 100 - 35), kWhite));
    EXPECT_TRUE(near(probe(px, 540 - 100 + 35, 960), {0, 0, 1, 1}));
    EXPECT_TRUE(near(probe(px, 540, 960 + 100 - 25), {0, 0, 1, 1}));
    // The uncovered edge of the screen shows the background, not black.
    EXPECT_TRUE(near(probe(px, 10, 960), {0, 0, 1, 1}));
}

}  // namespace

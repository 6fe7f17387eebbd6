// Vector pictures and text are rasterised at the size they are shown, and an animation that
// scales one scales that raster instead of making a new one every frame.
#include "support/harness.hpp"

#include "engine/render/canvas.hpp"
#include "engine/ui/draw_pass.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace engine;

namespace {

class Rasters : public ::testing::Test {
protected:
    Rasters() : target(540, 960), canvas(target.renderer()) {}
    SceneObject& picture() {
        SceneObject& o = h.world->create("Picture");
        o.localPosition = {540, 960, 0};
        auto& img = o.add<Image>();
        img.sprite = Sprite::load("Sprites/Demo/Cauldron");
        img.size = {400, 400};
        return o;
    }
    // Draws `frames` frames scaling from `from` to `to`, then two frames holding still.
    std::size_t animate(SceneObject& o, float from, float to, int frames) {
        std::size_t before = canvas.rastersMade();
        for (int i = 0; i < frames; ++i) {
            float s = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames - 1);
            o.localScale = {s, s, 1};
            engine::drawScene(canvas, *h.world);
        }
        duringAnimation = canvas.rastersMade() - before;
        engine::drawScene(canvas, *h.world);
        engine::drawScene(canvas, *h.world);
        return canvas.rastersMade() - before;
    }
    testing_support::Harness h;
    OffscreenTarget target;
    Canvas canvas;
    std::size_t duringAnimation = 0;
};

TEST_F(Rasters, APopupGrowingInIsRasterisedWhenItAppearsAndOnceItSettles) {
    SceneObject& o = picture();
    EXPECT_EQ(animate(o, 0.7f, 1.0f, 15), 2u);
    EXPECT_EQ(duringAnimation, 1u);
    EXPECT_EQ(canvas.rastersHeld(), 1u) << "the size it grew in at is let go once it settles";
    // Shrinking out and growing back in again reuses what is there.
    EXPECT_EQ(animate(o, 1.0f, 0.8f, 12), 0u);
    EXPECT_EQ(animate(o, 0.8f, 1.0f, 12), 0u);
}

TEST_F(Rasters, APictureGrowingFromNothingIsMadeAnewOnlyAsItDoubles) {
    SceneObject& o = picture();
    const std::size_t made = animate(o, 0.02f, 1.0f, 40);
    EXPECT_LE(made, 8u) << "not one a frame";
    EXPECT_GE(made, 3u) << "and not blown up from a speck";
}

// The first frame of a logo popping in from scale 0 shows nothing and makes nothing.
TEST_F(Rasters, APictureShrunkToNothingMakesNoRasterUntilItShows) {
    SceneObject& o = picture();
    o.localScale = {0, 0, 1};
    const std::size_t before = canvas.rastersMade();
    engine::drawScene(canvas, *h.world);
    EXPECT_EQ(canvas.rastersMade(), before);
    o.localScale = {1, 1, 1};
    engine::drawScene(canvas, *h.world);
    EXPECT_EQ(canvas.rastersMade(), before + 1);
}

TEST_F(Rasters, ASettledSizeThatWouldBlurIsRasterisedAgain) {
    SceneObject& o = picture();
    engine::drawScene(canvas, *h.world);
    o.localScale = {1.5f, 1.5f, 1};
    engine::drawScene(canvas, *h.world);
    const std::size_t before = canvas.rastersMade();
    engine::drawScene(canvas, *h.world);
    EXPECT_EQ(canvas.rastersMade(), before + 1) << "the new size held for a frame";
    engine::drawScene(canvas, *h.world);
    EXPECT_EQ(canvas.rastersMade(), before + 1);
}

// A popup's title growing in: its text is made as it appears (text and outline) and once
// more where it settles, drawn there as sharp as a label that was never scaled.
TEST_F(Rasters, ALabelGrowingInStretchesItsTextUntilItSettles) {
    SceneObject& o = h.world->create("Title");
    o.localPosition = {540, 960, 0};
    auto& label = o.add<Label>();
    label.text = "Thank you!";
    label.fontSize = 60;
    label.outlineWidth = 4;
    label.color = {1, 1, 1, 1};
    const std::size_t before = canvas.textsMade();
    for (int i = 0; i < 15; ++i) {
        const float s = 0.7f + 0.3f * static_cast<float>(i) / 14.0f;
        o.localScale = {s, s, 1};
        engine::drawScene(canvas, *h.world);
    }
    EXPECT_EQ(canvas.textsMade() - before, 2u) << "not a text a frame";
    engine::drawScene(canvas, *h.world);
    engine::drawScene(canvas, *h.world);
    EXPECT_EQ(canvas.textsMade() - before, 4u) << "made again at the size it holds";
    OffscreenTarget direct(540, 960);
    Canvas fresh(direct.renderer());
    engine::drawScene(fresh, *h.world);
    EXPECT_TRUE(target.read().rgba == direct.read().rgba);
    // A new text in the same label is its own, made at once.
    label.text = "Thanks again!";
    o.localScale = {0.9f, 0.9f, 1};
    engine::drawScene(canvas, *h.world);
    EXPECT_EQ(canvas.textsMade() - before, 6u);
}

// A picture of one colour is kept as a few pixels and stretched: on screen it is the same,
// edge to edge, whole or cut by a fill.
TEST_F(Rasters, AOneColourPictureCoversItsRectangleEdgeToEdgeWholeOrFilled) {
    SceneObject& o = h.world->create("Black");
    o.localPosition = {540, 960, 0};
    auto& img = o.add<Image>();
    img.sprite = Sprite::load("Sprites/Scene/Black");
    img.size = {400, 400};  // 200 x 200 output pixels from (170, 380), the target being half size
    const Color black{0, 0, 0, 1};
    struct Case {
        FillMethod method;
        float fill;
        int coveredWidth;
    };
    for (const Case c : {Case{FillMethod::None, 1, 200}, Case{FillMethod::Horizontal, 0.5f, 100}}) {
        SCOPED_TRACE(c.coveredWidth);
        img.fillMethod = c.method;
        img.setFill(c.fill);
        canvas.redrawNext();
        engine::drawScene(canvas, *h.world);
        const Pixels px = target.read();
        ASSERT_NE(px.at(10, 10), black) << "the background must differ to tell anything";
        for (int y : {381, 480, 578})
            for (int x : {171, 170 + c.coveredWidth / 2, 168 + c.coveredWidth}) EXPECT_EQ(px.at(x, y), black) << x << "," << y;
        EXPECT_NE(px.at(172 + c.coveredWidth, 480), black) << "nothing past the fill";
    }
}

// Rasters no frame has drawn for a while keep a bounded amount of memory between them, the
// ones drawn last kept first: what was on screen a moment ago comes back without being made
// again, what went long ago is made again when it returns.
TEST_F(Rasters, RastersLongUndrawnAreLetGoOldestFirst) {
    std::vector<SceneObject*> pictures;
    for (int i = 0; i < 16; ++i) {
        SceneObject& o = picture();
        o.get<Image>()->size = {1080.0f - 10.0f * i, 1080.0f - 10.0f * i};  // a megabyte of raster each
        o.setActive(false);
        pictures.push_back(&o);
    }
    auto drawAlone = [&](SceneObject* o) {
        const std::size_t before = canvas.rastersMade();
        o->setActive(true);
        engine::drawScene(canvas, *h.world);
        o->setActive(false);
        return canvas.rastersMade() - before;
    };
    for (SceneObject* o : pictures) ASSERT_EQ(drawAlone(o), 1u);
    for (int i = 0; i < 200; ++i) engine::drawScene(canvas, *h.world);  // none of them drawn
    EXPECT_EQ(drawAlone(pictures.back()), 0u) << "drawn last: kept";
    EXPECT_EQ(drawAlone(pictures.front()), 1u) << "drawn first: let go";
}

}  // namespace

namespace {

TEST_F(Rasters, InAWindowANewPictureIsRasterisedOffTheFrameButAScenesFirstFrameWaits) {
    canvas.rasteriseInBackground();
    SceneObject& first = picture();
    engine::drawScene(canvas, *h.world);
    EXPECT_EQ(canvas.rastersMade(), 1u) << "the first frame of a scene is drawn complete";
    SceneObject& later = picture();
    later.localScale = {0.5f, 0.5f, 1};
    engine::drawScene(canvas, *h.world);
    EXPECT_EQ(canvas.rastersMade(), 1u) << "the frame did not wait";
    for (int i = 0; i < 400 && canvas.rastersMade() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine::drawScene(canvas, *h.world);
    }
    EXPECT_EQ(canvas.rastersMade(), 2u) << "the raster arrives a few frames later";
    (void)first;
}

}  // namespace

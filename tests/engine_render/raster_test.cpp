// Vector pictures are rasterised at the size they are shown, and an animation that scales
// one scales that raster instead of making a new one every frame.
#include "support/harness.hpp"

#include "engine/render/canvas.hpp"
#include "engine/ui/draw_pass.hpp"
#include "engine/ui/image.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

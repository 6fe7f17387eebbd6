// A window makes the next scene's pictures and texts while the current one shows, and a frame that
// would look like the one on screen is neither drawn nor presented again.
#include "support/harness.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/draw_pass.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scene_pictures.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One frame into the canvas; whether it drew anything.
bool frame(Canvas& canvas, const World& world) {
    drawScene(canvas, world);
    return canvas.drew();
}

// A picture placed in the world, as a scene's image would be.
Image& placePicture(World& world, const char* name, Vec3 at, const char* sprite, Vec2 size) {
    SceneObject& o = world.create(name);
    o.localPosition = at;
    auto& img = o.add<Image>();
    img.sprite = Sprite::load(sprite);
    img.size = size;
    return img;
}

// Whether what `target` shows is what a canvas drawing the world in one go draws.
bool asDrawnInOneGo(const OffscreenTarget& target, const World& world) {
    const Pixels shown = target.read();
    OffscreenTarget reference(shown.width, shown.height);
    Canvas synchronous(reference.renderer());
    frame(synchronous, world);
    return shown.rgba == reference.read().rgba;
}

// A window's canvas (pictures made on the worker) that has drawn its first frame.
struct WindowCanvas {
    WindowCanvas(const World& world, int width, int height) : target(width, height), canvas(target.renderer()) {
        canvas.rasteriseInBackground();
        frame(canvas, world);
    }
    OffscreenTarget target;
    Canvas canvas;
};

// An asset folder with one scene: a stretched backdrop, a scaled picture inside a prefab,
// one left inactive and one faded out (neither is on the first frame).
class SceneFolder {
public:
    SceneFolder() : root_(fs::temp_directory_path() / ("brewmire-read-ahead-" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "scenes");
        fs::create_directories(root_ / "Sprites");
        fs::create_directories(root_ / "Prefabs");
        for (const char* svg : {"Disc", "Triangle", "White"})
            fs::copy_file(fs::path(BREWMIRE_TEST_DATA) / "render" / (std::string(svg) + ".svg"),
                          root_ / "Sprites" / (std::string(svg) + ".svg"), fs::copy_options::overwrite_existing);
        write("Prefabs/Badge.json", R"({ "name": "Badge", "scale": 1.5,
            "components": [ { "type": "Image", "sprite": "Sprites/Triangle", "size": [120, 80] } ] })");
        write("scenes/Big.json", R"({ "objects": [ { "name": "Huge", "position": [540, 960, 0],
            "components": [ { "type": "Image", "sprite": "Sprites/Disc", "size": [3000, 3000] } ] } ] })");
        write("scenes/Look.json", R"({ "objects": [
            { "name": "Canvas", "components": [ { "type": "RectTransform", "size": [1080, 1920] } ],
              "position": [540, 960, 0],
              "children": [
                { "name": "Backdrop", "components": [
                    { "type": "RectTransform", "size": [0, 0], "anchorMin": [0, 0], "anchorMax": [1, 0.5] },
                    { "type": "Image", "sprite": "Sprites/White", "color": [0.2, 0.5, 0.3, 1] } ] },
                { "name": "Holder", "position": [0, 300, 0], "scale": 2, "children": [ { "prefab": "Prefabs/Badge" } ] },
                { "name": "Hidden", "active": false, "components": [ { "type": "Image", "sprite": "Sprites/Disc", "size": [300, 300] } ] },
                { "name": "Faded", "components": [ { "type": "Image", "sprite": "Sprites/Disc", "size": [200, 200], "opacity": 0 } ] },
                { "name": "Odd", "components": [ { "type": "Image", "size": "wide" } ] },
                { "name": "Title", "position": [0, -300, 0], "scale": 2, "components": [
                    { "type": "Label", "text": "Welcome back", "fontSize": 40, "outlineWidth": 3 } ] },
                { "name": "Unseen", "components": [ { "type": "Label", "text": "Later", "color": [1, 1, 1, 0] } ] }
              ] } ] })");
        saved_ = Resources::root();
        Resources::setRoot(root_.string());
    }
    ~SceneFolder() {
        Resources::setRoot(saved_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

private:
    void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
    fs::path root_;
    std::string saved_;
};

TEST(ScenePictures, AreThoseOfTheFirstFrameAtTheSizeTheyAreShownWithNothingWokenAndNoHandleTaken) {
    SceneFolder folder;
    testing_support::Harness h;
    // The slot and generation the next object gets, without and then with a look-only build.
    auto nextHandle = [&] {
        auto& o = h.world->create("Probe");
        auto handle = std::make_pair(o.handleIndex(), o.handleGeneration());
        h.world->destroy(&o);
        h.step();
        return handle;
    };
    const auto before = nextHandle();
    log::Capture told;
    const SceneLook look = scenePictures("Look");
    const SceneLook none = scenePictures("No Such Scene");
    EXPECT_TRUE(none.pictures.empty() && none.texts.empty());
    EXPECT_TRUE(told.lines().empty()) << "the scene's own load tells what is wrong, once";
    const auto after = nextHandle();
    EXPECT_EQ(after.first, before.first);
    EXPECT_EQ(after.second, before.second + 2) << "as if the scene had never been built";

    const auto& pictures = look.pictures;
    ASSERT_EQ(pictures.size(), 2u) << "the inactive and the faded picture are left out";
    EXPECT_EQ(pictures[0].sprite.path(), "Sprites/White");
    EXPECT_FLOAT_EQ(pictures[0].width, 1080) << "stretched by its anchors";
    EXPECT_FLOAT_EQ(pictures[0].height, 960);
    EXPECT_EQ(pictures[1].sprite.path(), "Sprites/Triangle");
    EXPECT_FLOAT_EQ(pictures[1].width, 120 * 1.5f * 2) << "scaled by the prefab and its holder";
    EXPECT_FLOAT_EQ(pictures[1].height, 80 * 1.5f * 2);
    ASSERT_EQ(look.texts.size(), 1u) << "an invisible label is left out";
    EXPECT_EQ(look.texts[0].text, "Welcome back");
    EXPECT_FLOAT_EQ(look.texts[0].scale, 2);
    EXPECT_FLOAT_EQ(look.texts[0].style.outlineWidth, 3);
    ASSERT_TRUE(h.load("Look"));
    EXPECT_EQ(told.lines().size(), 1u) << "the odd field, told by the load";
}

TEST(ReadAhead, ASceneReadAheadInTheBackgroundDrawsItsFirstFrameCompleteWithoutRasterising) {
    SceneFolder folder;
    testing_support::Harness h;
    WindowCanvas w(*h.world, 540, 960);
    Canvas& canvas = w.canvas;
    canvas.prepare("Look", scenePictures("Look"));
    // The current scene goes on being drawn while the worker makes them.
    for (int i = 0; i < 400 && (canvas.rastersMade() < 2 || canvas.textsMade() < 2); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        canvas.redrawNext();
        frame(canvas, *h.world);
    }
    ASSERT_EQ(canvas.rastersMade(), 2u);
    ASSERT_EQ(canvas.textsMade(), 2u) << "the title and its outline";
    ASSERT_TRUE(h.load("Look"));
    ASSERT_TRUE(frame(canvas, *h.world));
    EXPECT_EQ(canvas.rastersMade(), 2u) << "nothing made on the scene's first frame";
    EXPECT_EQ(canvas.textsMade(), 2u);
    EXPECT_TRUE(asDrawnInOneGo(w.target, *h.world)) << "the same picture as one drawn in one go";
}

// A card with many lines of text appearing at once in a window: its text is made a few
// milliseconds' worth a frame, not in one long frame, and ends up as if made in one go.
TEST(ReadAhead, ManyNewTextsInARunningSceneAreMadeOverAFewFrames) {
    testing_support::Harness h;
    WindowCanvas w(*h.world, 540, 960);
    Canvas& canvas = w.canvas;
    constexpr int kLines = 60;
    for (int i = 0; i < kLines; ++i) {
        SceneObject& o = h.world->create("Line");
        o.localPosition = {540, 60.0f + 30.0f * static_cast<float>(i), 0};
        auto& label = o.add<Label>();
        label.text = "Line number " + std::to_string(i) + " of the card";
        label.fontSize = 40.0f + 2.0f * static_cast<float>(i);  // each a size of its own, as a card growing in
        label.outlineWidth = 6;
    }
    const std::size_t before = canvas.textsMade();
    frame(canvas, *h.world);
    EXPECT_LT(canvas.textsMade() - before, 2u * kLines) << "not all in one frame";
    for (int i = 0; i < 200 && canvas.textsMade() - before < 2u * kLines; ++i) frame(canvas, *h.world);
    EXPECT_EQ(canvas.textsMade() - before, 2u * kLines) << "each once";
    canvas.redrawNext();
    frame(canvas, *h.world);
    EXPECT_TRUE(asDrawnInOneGo(w.target, *h.world));
}

// A large picture goes up to the renderer a slice of rows a frame; it is shown only once it is
// all there, and a scene that needs it on its first frame gets the rest at once.
TEST(ReadAhead, ALargePictureGoesUpInSlicesAndIsNeverShownHalfUp) {
    SceneFolder folder;
    testing_support::Harness h;
    WindowCanvas w(*h.world, 1080, 1920);
    Canvas& canvas = w.canvas;
    const Pixels before = w.target.read();
    placePicture(*h.world, "Backdrop", {540, 960, 0}, "Sprites/Disc", {1080, 1920});
    int slicedFrames = 0;
    for (int i = 0; i < 400 && canvas.rastersMade() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        canvas.redrawNext();
        frame(canvas, *h.world);
        if (canvas.uploading()) ++slicedFrames;
        if (canvas.rastersMade() == 0) ASSERT_TRUE(w.target.read().rgba == before.rgba) << "drawn before it was all up";
    }
    ASSERT_EQ(canvas.rastersMade(), 1u);
    EXPECT_GE(slicedFrames, 1) << "two million pixels do not go up in one frame";
    EXPECT_TRUE(asDrawnInOneGo(w.target, *h.world));

    // Read ahead for the next scene and still going up when it comes: its first frame is whole.
    canvas.prepare("Big", scenePictures("Big"));
    for (int i = 0; i < 400 && !canvas.uploading(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        frame(canvas, *h.world);
    }
    ASSERT_TRUE(canvas.uploading());
    ASSERT_TRUE(h.load("Big"));
    ASSERT_TRUE(frame(canvas, *h.world));
    EXPECT_FALSE(canvas.uploading());
    EXPECT_TRUE(asDrawnInOneGo(w.target, *h.world)) << "the first frame waited for all of it";
}

// Once the next scene's first frame is drawn, the pictures of the one before go at once
// (all but a few megabytes of them), not seconds later while the new scene's arrive.
TEST(ReadAhead, AScenesFirstFrameLetsTheScenesBeforeGo) {
    SceneFolder folder;
    testing_support::Harness h;
    OffscreenTarget window(1080, 1920);
    Canvas canvas(window.renderer());
    placePicture(*h.world, "Old backdrop", {540, 960, 0}, "Sprites/Disc", {1080, 1920});
    frame(canvas, *h.world);
    ASSERT_EQ(canvas.rastersHeld(), 1u);
    ASSERT_TRUE(h.load("Look"));
    ASSERT_TRUE(frame(canvas, *h.world));
    EXPECT_EQ(canvas.rastersHeld(), 2u) << "the new scene's two, not the old 8 MB one";
}

// Reading a scene ahead costs a scene build: one asked for before anything is on screen
// (the splash asks for the menu as the program starts) is read once a frame is, and one
// asked for as a scene starts is read in the frame after.
TEST(ReadAhead, ASceneIsReadAheadOnceAFrameIsOnScreenAndNotInTheFrameASceneStarts) {
    testing_support::Harness h;
    RenderSystem render(*h.world, Options{});
    std::vector<std::string> read;
    render.setScenePictures([&](const std::string& scene) {
        read.push_back(scene);
        return SceneLook{};
    });
    h.world->prepareScene("Look");
    OffscreenTarget window(270, 480);
    render.useWindow(window.renderer());
    h.world->prepareScene("Look");
    render.render(*h.world, 0);
    EXPECT_TRUE(read.empty()) << "read before the first frame was on screen";
    render.render(*h.world, 0);
    EXPECT_EQ(read, std::vector<std::string>{"Look"}) << "read once, and only with a window to keep it";
    // A scene that names the next one as it starts (the splash names the menu): read in the
    // frame after, not in the scene's own first frame, which is long enough already.
    ASSERT_TRUE(h.load("Splash"));
    render.render(*h.world, 0);
    EXPECT_EQ(read.size(), 1u) << "read in the frame the splash started";
    render.render(*h.world, 0);
    EXPECT_EQ(read, (std::vector<std::string>{"Look", "Main Menu"}));
}

TEST(StillFrames, AFrameLikeTheOneShownIsNotDrawnAgainUntilSomethingChanges) {
    testing_support::Harness h;
    OffscreenTarget target(270, 480);
    Canvas canvas(target.renderer());
    Image& img = placePicture(*h.world, "Picture", {540, 960, 0}, "Sprites/Demo/Cauldron", {400, 400});
    SceneObject& o = img.object();
    EXPECT_TRUE(frame(canvas, *h.world));
    const Pixels shown = target.read();
    EXPECT_FALSE(frame(canvas, *h.world)) << "nothing moved";
    EXPECT_TRUE(target.read().rgba == shown.rgba) << "what is shown stays";
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"moved", [&] { o.localPosition.x += 0.5f; }},
        {"turned", [&] { o.localRotation.z = 10; }},
        {"tinted", [&] { img.color.r = 0.5f; }},
        {"faded", [&] { img.color.a = 0.5f; }},
        {"another picture", [&] { img.sprite = Sprite::load("Sprites/Scene/Heart"); }},
        {"asked to", [&] { canvas.redrawNext(); }},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_TRUE(frame(canvas, *h.world)) << c.what;
        EXPECT_FALSE(frame(canvas, *h.world)) << c.what << ", then still";
    }
}

}  // namespace

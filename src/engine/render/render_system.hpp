#pragma once
// Draws the world every frame into the window, or offscreen on demand (headless runs,
// screenshots, sharing, tests). Knows no SDL in its interface.
#include "engine/core/options.hpp"
#include "engine/render/draw_items.hpp"
#include "engine/render/pixels.hpp"
#include "engine/scene/world.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Canvas;

class RenderSystem : public Subsystem {
public:
    RenderSystem(World& world, Options options);
    ~RenderSystem() override;

    void render(World& world, float dt) override;

    // The window's renderer: from now on every frame is drawn into it (the backend presents).
    void useWindow(SDL_Renderer* renderer);
    // Whether this frame drew anything new into the window: a still screen is not drawn
    // again, and then there is nothing to present.
    bool frameDrawn() const { return drawn_; }
    // What the window shows was lost (uncovered, resized): the next frame draws anyway.
    void redrawNext();

    // Draws the world as it is now into a fresh offscreen frame of the given output size
    // (the logical screen letterboxed into it) and returns its pixels.
    Pixels capture(const World& world, int width = 1080, int height = 1920);
    // Writes capture() as PNG; false after one log line when it cannot.
    bool saveScreenshot(const World& world, const std::string& file);

    // What a frame shows: the scene's draw pass (ui/draw_pass.hpp) plugs itself in here.
    using DrawPass = std::function<void(Canvas&, const World&)>;
    void setDrawPass(DrawPass pass) { drawPass_ = std::move(pass); }
    // Which pictures and texts a scene's first frame shows (ui/scene_pictures.hpp plugs itself
    // in), so a window can make them while the scene before still shows.
    using ScenePictures = std::function<SceneLook(const std::string& scene)>;
    void setScenePictures(ScenePictures reader) { scenePictures_ = std::move(reader); }

private:
    bool lastFrame(const World& world) const;
    void draw(Canvas& canvas, const World& world);
    DrawPass drawPass_;
    ScenePictures scenePictures_;
    Options options_;
    std::unique_ptr<Canvas> window_;
    bool screenshotTaken_ = false;
    bool drawn_ = false;
    std::uint64_t framesShown_ = 0;
    std::uint64_t scenesSeen_ = 0;  // the world's scene loads as of the last frame
    std::vector<std::string> toPrepare_;  // scenes to read ahead once a frame is on screen
    Connection preparing_;
};

}  // namespace engine

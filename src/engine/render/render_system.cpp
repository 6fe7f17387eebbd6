#include "engine/render/render_system.hpp"

#include "engine/scene/world_setups.hpp"
#include "engine/core/run_control.hpp"
#include "engine/core/log.hpp"
#include "engine/render/canvas.hpp"

namespace engine {

RenderSystem::RenderSystem(World& world, Options options) : options_(std::move(options)) {
    // Only a window reads scenes ahead: a headless run draws nothing it could keep. Reading
    // a scene costs a scene build, so it waits until a frame is on screen (the splash asks
    // for the menu as the program starts).
    preparing_ = world.scenePreparing.connect([this](const std::string& scene) {
        if (window_ && scenePictures_) toPrepare_.push_back(scene);
    });
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::useWindow(SDL_Renderer* renderer) {
    window_ = renderer ? std::make_unique<Canvas>(renderer) : nullptr;
    if (window_) window_->rasteriseInBackground();
}

// The same stop rule as the frame loop, so the final frame can be kept.
bool RenderSystem::lastFrame(const World& world) const {
    if (options_.frames && static_cast<long>(world.frameCount()) >= *options_.frames) return true;
    if (options_.seconds && world.time() >= *options_.seconds - 1e-9) return true;
    return runControl::quitRequested();
}

void RenderSystem::redrawNext() {
    if (window_) window_->redrawNext();
}

void RenderSystem::render(World& world, float) {
    // Scenes are read ahead once a frame is on screen, and not in the frame a scene starts:
    // that one is long enough already (the menu's start and a look-only build of the game
    // were one frame of 0.3 s on a phone's browser).
    const bool sceneStarted = world.scenesLoaded() != scenesSeen_;
    scenesSeen_ = world.scenesLoaded();
    if (window_ && framesShown_ > 0 && !sceneStarted) {
        for (const std::string& scene : toPrepare_) window_->prepare(scene, scenePictures_(scene));
        toPrepare_.clear();
    }
    const bool shot = !options_.screenshot.empty() && !screenshotTaken_ && lastFrame(world);
    // A screenshot of the window reads what was drawn into it this frame.
    if (window_ && shot) window_->redrawNext();
    if (window_) draw(*window_, world);
    drawn_ = window_ && window_->drew();
    if (drawn_) ++framesShown_;
    if (!shot) return;
    screenshotTaken_ = true;
    // A window run keeps what the window really shows; a headless one draws it offscreen.
    bool ok = window_ ? savePng(window_->readOutput(), options_.screenshot) : saveScreenshot(world, options_.screenshot);
    if (ok) log::info("Screenshot written to {0}", options_.screenshot);
    else runControl::reportFailure();
}

Pixels RenderSystem::capture(const World& world, int width, int height) {
    OffscreenTarget target(width, height);
    if (!target.ok()) return {};
    Canvas canvas(target.renderer());
    draw(canvas, world);
    return target.read();
}

void RenderSystem::draw(Canvas& canvas, const World& world) {
    if (drawPass_) return drawPass_(canvas, world);
    if (canvas.begin(world, Color{0, 0, 0, 1}, {})) canvas.end();  // nothing to show: the bare screen
}

bool RenderSystem::saveScreenshot(const World& world, const std::string& file) {
    return savePng(capture(world), file);
}

namespace {
[[maybe_unused]] const bool registered = [] {
    WorldSetups::add(900, [](World& w, const Options& o) { w.addSubsystem(std::make_unique<RenderSystem>(w, o)); });
    return true;
}();
}  // namespace

}  // namespace engine

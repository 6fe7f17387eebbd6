// The desktop window: SDL2 window and renderer, events into the game's input, real time.

#include "engine/platform/backend.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/input_map.hpp"
#include "engine/platform/text_entry.hpp"
#include "engine/platform/window_fit.hpp"
#include "engine/platform/x11_guard.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

#include <SDL.h>

#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif

#ifdef __EMSCRIPTEN__
#include "engine/platform/browser/page.hpp"
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace engine {
namespace {

void setIcon(SDL_Window* window) {
#ifdef __EMSCRIPTEN__
    // A page's icon is the page's own (index.html): rasterising one would only hold up the
    // first frame.
    (void)window;
    return;
#endif
    auto file = Resources::findFile("Sprites/App/Icon", {".svg", ".png"});
    auto px = file ? decodeImageFile(*file, 64, 64) : std::nullopt;
    if (!px) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px->rgba.data(), px->width, px->height, 32, px->width * 4,
                                                        SDL_PIXELFORMAT_ABGR8888);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

bool resizes(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: return true;
        default: return false;
    }
}

bool drawsUnseen(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

class SdlWindowBackend : public Backend {
public:
    SdlWindowBackend(World& world, SDL_Window* window, SDL_Renderer* renderer)
        : world_(world), window_(window), renderer_(renderer), fit_(window, renderer, display(world)),
          last_(SDL_GetPerformanceCounter()) {
        x11_guard::watch(window_);
        display(world_).setApplier([this](bool on) {
            SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            fit_.expectChange();
        });
    }

    ~SdlWindowBackend() override {
        // The canvas's textures belong to this renderer: they go first.
        display(world_).setApplier(nullptr);
        if (auto* rs = world_.subsystem<RenderSystem>()) rs->useWindow(nullptr);
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        // A window destroyed from outside cannot be destroyed again: that error is the guard's.
        x11_guard::collectErrors();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    void worldReady(World& world) override {
        if (auto* rs = world.subsystem<RenderSystem>()) rs->useWindow(renderer_);
    }

    bool beginFrame(World& world) override {
        Uint64 now = SDL_GetPerformanceCounter();
        // The first frame is one step: the time before it went to loading, not to play.
        if (started_)
            dt_ = static_cast<float>(static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency()));
        started_ = true;
        last_ = now;
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (!handle(world.input(), e)) return false;
        fit_.frame();
        if (x11_guard::windowGone()) {
            log::warn("The window was closed from outside; ending");
            return false;
        }
        return true;
    }

    float frameTime() override { return dt_; }
    void endFrame(World& world) override {
        auto* rs = world.subsystem<RenderSystem>();
        const bool drawn = !rs || rs->frameDrawn();
        // A still screen stays as it is: nothing was drawn, so nothing is presented.
        if (drawn) SDL_RenderPresent(renderer_);
#ifndef __EMSCRIPTEN__  // the browser paces its frames itself (and a delay there would spin)
        // Vsync does not pace a hidden window, nor a frame not presented: a sleep to the end of
        // the display's frame keeps the loop from spinning.
        if (!drawn || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) waitForFrameEnd();
#endif
    }

private:
    void waitForFrameEnd() const {
        SDL_DisplayMode mode;
        int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency;
        const double left = 1.0 / hz - spent;
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }

    // A window position (points) in the logical screen, or nullopt in the bars: mapped by
    // the size the window really has, as the picture is laid out.
    std::optional<Vec2> toWorld(int x, int y) const {
        const WindowSize points = fit_.points(), pixels = fit_.pixels();
        float sx = static_cast<float>(pixels.width) / static_cast<float>(std::max(points.width, 1));
        float sy = static_cast<float>(pixels.height) / static_cast<float>(std::max(points.height, 1));
        return Viewport::fit(pixels.width, pixels.height).toWorld(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
    }

    void typingKey(SDL_Keycode key) {
        TextEntry& entry = textEntry(world_);
        if (key == SDLK_BACKSPACE) entry.key(TextEntry::Key::Backspace);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) entry.key(TextEntry::Key::Enter);
        if (key == SDLK_ESCAPE) entry.key(TextEntry::Key::Escape);
    }

    void pushActions(Input& in, const std::vector<Action>& actions, bool down) {
        for (Action a : actions) in.pushAction(a, down);
    }

    static void repeatFocusMove(Input& in, const SDL_Keysym& key) {
        for (Action a : actionsForKey(key.sym, (key.mod & KMOD_SHIFT) != 0)) {
            if (!movesFocus(a)) continue;
            in.pushAction(a, false);
            in.pushAction(a, true);
        }
    }

    bool handle(Input& in, const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                handleFinger(in, e.tfinger);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A touch also arrives as a made-up click; the finger events have it already.
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                if (auto p = toWorld(e.button.x, e.button.y)) in.pushPointerDown(*p), pointerInside_ = true;
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                if (!pointerInside_) break;
                pointerInside_ = false;
                in.pushPointerUp(toWorld(e.button.x, e.button.y).value_or(Vec2{}));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                if (auto p = toWorld(e.motion.x, e.motion.y)) in.pushPointerMove(*p);
                break;
            case SDL_WINDOWEVENT:
                // A game left alone in the background must not run its timer out.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    in.pushFocusLost();
                if (resizes(e.window.event)) fit_.expectChange();
                // What the window showed may be gone; a still screen is drawn again.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    if (auto* rs = world_.subsystem<RenderSystem>()) rs->redrawNext();
                break;
            case SDL_TEXTINPUT:
                textEntry(world_).typed(e.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // While the player types a name, keys edit it and play nothing.
                if (textEntry(world_).active()) {
                    if (e.type == SDL_KEYDOWN) typingKey(e.key.keysym.sym);
                    break;
                }
                if (e.key.repeat) {
                    // A held arrow or Tab goes on moving the focus; other keys act once.
                    if (e.type == SDL_KEYDOWN) repeatFocusMove(in, e.key.keysym);
                    break;
                }
                if (e.key.keysym.sym == SDLK_F11) {
                    if (e.type == SDL_KEYDOWN) display(world_).toggleFullScreen();  // this window's world
                    break;
                }
                pushActions(in, actionsForKey(e.key.keysym.sym, (e.key.keysym.mod & KMOD_SHIFT) != 0),
                            e.type == SDL_KEYDOWN);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                    SDL_GameControllerClose(it->second);
                    pads_.erase(it);
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                pushActions(in, actionsForPadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                for (auto change : stick_.move(e.caxis.axis, e.caxis.value)) in.pushAction(change.action, change.down);
                break;
            default: break;
        }
        return true;
    }

    // One finger is the pointer (a one-handed game); others are ignored until it lifts.
    void handleFinger(Input& in, const SDL_TouchFingerEvent& f) {
        const WindowSize points = fit_.points();
        auto p = toWorld(static_cast<int>(f.x * static_cast<float>(points.width)),
                         static_cast<int>(f.y * static_cast<float>(points.height)));
        if (f.type == SDL_FINGERDOWN) {
            if (finger_ || !p) return;
            finger_ = f.fingerId;
            in.pushPointerDown(*p);
        } else if (finger_ == f.fingerId) {
            if (f.type == SDL_FINGERUP) {
                finger_.reset();
                in.pushPointerUp(p.value_or(Vec2{}));
            } else if (p) {
                in.pushPointerMove(*p);
            }
        }
    }

    World& world_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    WindowFit fit_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    StickDirections stick_;
    Uint64 last_;
    float dt_ = 1.0f / 60.0f;
    bool started_ = false;
    bool pointerInside_ = false;
    std::optional<SDL_FingerID> finger_;
};

std::unique_ptr<Backend> openWindow(World& world, const Options&) {
    // No display: the app says so in one line.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) return nullptr;
    // Without a display SDL falls back to drawing offscreen, and the game would play on
    // unseen (saving as it goes). Only a driver chosen on purpose (tests: dummy) may do that.
    if (drawsUnseen(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
    // A window's pictures come and go in blocks of megabytes (a full-screen picture is 8 MB,
    // and the GL driver holds its own copy): each is given back to the system when freed
    // instead of staying in the heap, where scene after scene they added up.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
#ifdef __EMSCRIPTEN__
    // The page's canvas fills the screen; the renderer letterboxes the portrait screen in it.
    auto [w, h] = browserCanvasSize();
#else
    SDL_Rect usable{0, 0, 1080, 1920};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = std::clamp(static_cast<int>(usable.h * 0.9), 480, 1920);
    int w = h * 9 / 16;
#endif
    // BREWMIRE_WINDOW_SIZE=WxH picks another size (checking letterboxing, small screens).
    if (const char* size = SDL_getenv("BREWMIRE_WINDOW_SIZE")) std::sscanf(size, "%dx%d", &w, &h);
    SDL_Window* window = SDL_CreateWindow("Brewmire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log::warn("Cannot open a window: {0}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 270, 480);
    setIcon(window);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log::warn("Cannot draw into the window: {0}", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) log::info("Window {0}x{1}, renderer {2}", w, h, info.name);
    // A window has a keyboard to type a name on (SDL hands typed text to every window).
    textEntry(world).setKeyboard(true);
    return std::make_unique<SdlWindowBackend>(world, window, renderer);
}

[[maybe_unused]] const bool registered = [] {
    setWindowBackend(openWindow);
    return true;
}();

}  // namespace
}  // namespace engine

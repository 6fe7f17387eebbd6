#include "engine/platform/window_fit.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

#include "engine/core/log.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/x11_guard.hpp"

// SDL's window info has X11's fields only where SDL was built with X11.
#if __has_include(<X11/Xlib.h>) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#define BREWMIRE_READS_X11 1
#endif

namespace engine {
namespace {

// A desktop answers a full-screen request within a few frames; after this SDL is corrected.
constexpr std::uint64_t kDesktopAnswerMs = 750;

// The size the X server has for the window (SDL's is what it last heard or asked for).
std::optional<WindowSize> onScreen([[maybe_unused]] SDL_Window* window) {
#ifdef BREWMIRE_READS_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    using GetAttributesFn = Status (*)(::Display*, Window, XWindowAttributes*);
    auto get = reinterpret_cast<GetAttributesFn>(x11_guard::xlibFunction("XGetWindowAttributes"));
    XWindowAttributes a{};
    if (!get || !get(info.info.x11.display, info.info.x11.window, &a) || a.width <= 0 || a.height <= 0)
        return std::nullopt;
    return WindowSize{a.width, a.height};
#else
    return std::nullopt;
#endif
}

WindowSize believed(SDL_Window* window) {
    WindowSize s;
    SDL_GetWindowSize(window, &s.width, &s.height);
    return s;
}

}  // namespace

WindowFit::WindowFit(SDL_Window* window, SDL_Renderer* renderer, Display& display)
    : window_(window), renderer_(renderer), display_(display) {
    read();
}

void WindowFit::expectChange() {
    awaitUntil_ = SDL_GetTicks64() + kDesktopAnswerMs;
    read();
}

void WindowFit::frame() {
    if (!awaitUntil_) return;
    read();
    if (points_ == believed(window_)) return void(awaitUntil_ = 0);
    if (SDL_GetTicks64() >= awaitUntil_) settle();
}

void WindowFit::read() {
    if (auto real = onScreen(window_)) {
        points_ = pixels_ = *real;  // X11 has no scaling between the two
        return;
    }
    // Elsewhere SDL hears every size the window gets.
    points_ = believed(window_);
    SDL_GetRendererOutputSize(renderer_, &pixels_.width, &pixels_.height);
}

void WindowFit::settle() {
    awaitUntil_ = 0;
    const WindowSize real = points_;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) {
        log::warn("The desktop did not make the window full screen; it stays a {0}x{1} window", real.width,
                  real.height);
        display_.setFullScreen(false);
    }
    // SDL takes the size as its own and tells the renderer (a size-changed event).
    SDL_SetWindowSize(window_, real.width, real.height);
    read();
}

}  // namespace engine

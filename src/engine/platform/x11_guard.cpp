/*
 * Replaces Xlib's process-wide error handler with one that records a lost window in a flag.
 * watch() has to come first: it installs the handler and keeps the display that collectErrors()
 * syncs on. Built without Xlib's headers, the calls do nothing and windowGone() stays false.
 */
#include "engine/platform/x11_guard.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <initializer_list>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define BREWMIRE_HAS_X11 1
#endif

namespace engine::x11_guard {
namespace {

bool gone = false;
void* shownOn = nullptr;  // the window's X display (a Display*), once watched

#ifdef BREWMIRE_HAS_X11

// SDL loads Xlib itself, so we do not link it: calls go to the copy loaded.
using SetErrorHandlerFn = XErrorHandler (*)(XErrorHandler);

int onError(Display*, XErrorEvent* e) {
    // Returning at all keeps the process alive; other error codes are dropped without a trace.
    if (e->error_code == BadWindow || e->error_code == BadDrawable) gone = true;
    return 0;
}

#endif
}  // namespace

void* xlibFunction([[maybe_unused]] const char* name) {
#ifdef BREWMIRE_HAS_X11
    // RTLD_NOLOAD finds only a copy already in the process, so no second Xlib is loaded.
    for (const char* file : {"libX11.so.6", "libX11.so"})
        if (void* lib = dlopen(file, RTLD_NOW | RTLD_NOLOAD))
            if (void* fn = dlsym(lib, name)) return fn;
#endif
    return nullptr;
}

void watch([[maybe_unused]] SDL_Window* window) {
#ifdef BREWMIRE_HAS_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    if (auto set = reinterpret_cast<SetErrorHandlerFn>(xlibFunction("XSetErrorHandler"))) set(onError);
#ifdef SDL_VIDEO_DRIVER_X11
    shownOn = info.info.x11.display;
#endif
#endif
}

void collectErrors() {
#ifdef BREWMIRE_HAS_X11
    using SyncFn = int (*)(Display*, Bool);
    // False leaves the queued events in place for SDL to read.
    if (auto sync = reinterpret_cast<SyncFn>(xlibFunction("XSync")); sync && shownOn)
        sync(static_cast<Display*>(shownOn), False);
#endif
}

bool windowGone() { return gone; }

}  // namespace engine::x11_guard

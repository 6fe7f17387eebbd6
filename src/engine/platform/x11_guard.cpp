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

#ifdef BREWMIRE_HAS_X11

// SDL loads Xlib itself, so we do not link it: the one call comes from the copy loaded.
using SetErrorHandlerFn = XErrorHandler (*)(XErrorHandler);

int onError(Display*, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable) gone = true;
    return 0;
}

SetErrorHandlerFn findSetErrorHandler() {
    for (const char* name : {"libX11.so.6", "libX11.so"})
        if (void* lib = dlopen(name, RTLD_NOW | RTLD_NOLOAD))
            if (void* fn = dlsym(lib, "XSetErrorHandler")) return reinterpret_cast<SetErrorHandlerFn>(fn);
    return nullptr;
}

#endif
}  // namespace

void watch([[maybe_unused]] SDL_Window* window) {
#ifdef BREWMIRE_HAS_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    if (SetErrorHandlerFn set = findSetErrorHandler()) set(onError);
#endif
}

bool windowGone() { return gone; }

}  // namespace engine::x11_guard

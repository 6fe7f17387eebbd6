#pragma once
// When another program destroys our X window, every later draw fails with BadDrawable and
// Xlib's default handler ends the process. The guard takes those errors instead, so the
// frame loop can end cleanly.
struct SDL_Window;

namespace engine::x11_guard {

// Installs the handler when the window lives on X11 (nothing otherwise).
void watch(SDL_Window* window);
// Whether the X server reported the window gone.
bool windowGone();
// Waits for the X server's answers to what was sent so far, so their errors reach the
// guard while it is still in place (SDL puts Xlib's own, fatal handler back as it quits).
void collectErrors();
// A function of the Xlib SDL loaded (we do not link it); null when there is none.
void* xlibFunction(const char* name);

}  // namespace engine::x11_guard

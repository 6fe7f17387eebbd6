#pragma once
// Full screen or a window: the wish is kept here, the window backend applies it. A
// headless run only remembers it.
#include <functional>

namespace engine::display {

bool fullScreen();
// Applies through the open window (if any) and tells the listener.
void setFullScreen(bool on);
void toggleFullScreen();

// The window backend: how to apply the wish; empty when no window is open.
void setApplier(std::function<void(bool)> apply);
// Told of every change, the F11 key's included (the player's settings keep it).
void setListener(std::function<void(bool)> listener);

}  // namespace engine::display

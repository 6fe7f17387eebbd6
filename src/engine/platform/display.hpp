#pragma once
// Full screen or a window: one world's wish is kept here, and the window backend of that
// world applies it. A headless run only remembers it.
#include <functional>

#include "engine/core/signal.hpp"

namespace engine {

class World;

class Display {
public:
    bool fullScreen() const { return fullScreen_; }
    // Applies through the open window (if any) and tells those listening.
    void setFullScreen(bool on);
    void toggleFullScreen() { setFullScreen(!fullScreen_); }

    // The window backend: how to apply the wish; empty when no window is open.
    void setApplier(std::function<void(bool)> apply);
    // Every change, the F11 key's included (the player's settings keep it).
    Signal<bool> changed;

private:
    bool fullScreen_ = false;
    std::function<void(bool)> apply_;
};

// The world's display (made on first use).
Display& display(World& world);

}  // namespace engine

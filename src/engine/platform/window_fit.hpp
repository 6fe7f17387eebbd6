#pragma once
// Keeps SDL's idea of the window's size true to the size the window really has. SDL takes
// a full-screen request as done at once; where the desktop does not grant it (no window
// manager, or one that refuses) SDL keeps the size it asked for, and the picture would be
// drawn, and clicks mapped, for a screen the window does not have until the next resize.
#include <cstdint>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

class Display;

class WindowFit {
public:
    // A full-screen wish the desktop refuses goes back to `display` as a window.
    WindowFit(SDL_Window* window, SDL_Renderer* renderer, Display& display);

    // The window's size may be changing: a window event or a full-screen request.
    void expectChange();
    // Once a frame: while a change is awaited, reads the real size; when the desktop has
    // had its time and SDL still believes another, SDL is told the size there is.
    void frame();

    // Where clicks come in (window points) and what is drawn on (pixels), as they really are.
    WindowSize points() const { return points_; }
    WindowSize pixels() const { return pixels_; }

private:
    void read();
    void settle();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Display& display_;
    WindowSize points_, pixels_;
    std::uint64_t awaitUntil_ = 0;  // SDL ticks; 0 when no change is awaited
};

}  // namespace engine

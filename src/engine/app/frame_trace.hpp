#pragma once
// The frame-time trace of --frame-times: what each frame cost, kept in memory while the game
// runs and written when it ends, so the trace itself adds no hitch.
#include <chrono>
#include <string>
#include <vector>

namespace engine {

class World;

class FrameTrace {
public:
    using Clock = std::chrono::steady_clock;

    // Nothing is measured without a file to write to.
    explicit FrameTrace(std::string file);
    bool on() const { return !file_.empty(); }

    // Marks the world's render hooks (drawing, mixing) as their own part of a frame: one
    // service runs before all others' render, one after (added around the app's set-up).
    void markDrawingFirst(World& world);
    void markDrawingLast(World& world);

    // Around one frame: simulating (input, logic, physics, tweens, destroys, scene loads),
    // drawing (the render hooks) and presenting the picture (vsync included).
    void frameBegins();
    void stepBegins();
    void drawBegins();
    void drawEnds();
    void presentBegins();
    void frameEnds();
    // Writes the file: one line per frame; false (after a log line) when it cannot.
    bool write() const;

private:
    struct Frame {
        float simulateMs;
        float drawMs;
        float presentMs;
        float frameMs;  // from the start of this frame to the start of the next
    };
    std::string file_;
    Clock::time_point started_ = Clock::now();
    Clock::time_point frameStart_, stepStart_, drawStart_, presentStart_;
    double drawMs_ = 0;  // this frame's so far
    double firstFrameMs_ = -1;
    std::vector<Frame> frames_;
};

}  // namespace engine

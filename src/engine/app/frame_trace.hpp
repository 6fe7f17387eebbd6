#pragma once
// The frame-time trace of --frame-times: what each frame cost, kept in memory while the game
// runs and written when it ends, so the trace itself adds no hitch.
#include <chrono>
#include <string>
#include <vector>

namespace engine {

class FrameTrace {
public:
    using Clock = std::chrono::steady_clock;

    // Nothing is measured without a file to write to.
    explicit FrameTrace(std::string file);
    bool on() const { return !file_.empty(); }

    // Around one frame: the world's step (logic, physics, tweens, drawing, mixing) inside
    // the whole frame (with input and presenting the picture, vsync included).
    void frameBegins();
    void stepBegins();
    void stepEnds();
    // Writes the file: one line per frame; false (after a log line) when it cannot.
    bool write() const;

private:
    struct Frame {
        float stepMs;
        float frameMs;  // from the start of this frame to the start of the next
    };
    std::string file_;
    Clock::time_point started_ = Clock::now();
    Clock::time_point frameStart_, stepStart_;
    double firstFrameMs_ = -1;
    std::vector<Frame> frames_;
};

}  // namespace engine

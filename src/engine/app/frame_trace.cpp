/*
 * Times the parts of each frame on a steady clock and holds them in memory until write() puts them
 * out as tab-separated text. App::tick calls frameBegins, stepBegins, presentBegins and frameEnds
 * in that order, while two DrawMark subsystems in the world report the drawing in between. With an
 * empty file name the measuring calls do nothing and write() returns true.
 */
#include "engine/app/frame_trace.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

#include <cstdio>
#include <memory>

namespace engine {
namespace {
float msBetween(FrameTrace::Clock::time_point a, FrameTrace::Clock::time_point b) {
    return std::chrono::duration<float, std::milli>(b - a).count();
}

// Tells the trace when the render hooks begin or end.
class DrawMark : public Subsystem {
public:
    DrawMark(FrameTrace& trace, bool begins) : trace_(trace), begins_(begins) {}
    void render(World&, float) override { begins_ ? trace_.drawBegins() : trace_.drawEnds(); }

private:
    // Held by reference, so the trace must outlive the world's last render.
    FrameTrace& trace_;
    bool begins_;
};
}  // namespace

FrameTrace::FrameTrace(std::string file) : file_(std::move(file)) {
    // Room for 65536 frames, about 18 minutes at 60 a second, before the vector has to reallocate
    // mid-run.
    if (on()) frames_.reserve(1 << 16);
}

void FrameTrace::markDrawingFirst(World& world) {
    if (on()) world.addSubsystem(std::make_unique<DrawMark>(*this, true));
}

void FrameTrace::markDrawingLast(World& world) {
    if (on()) world.addSubsystem(std::make_unique<DrawMark>(*this, false));
}

void FrameTrace::frameBegins() {
    if (!on()) return;
    Clock::time_point now = Clock::now();
    // Replaces the start-to-end time from frameEnds with start to start; a frame with no successor
    // keeps the former.
    if (!frames_.empty()) frames_.back().frameMs = msBetween(frameStart_, now);
    frameStart_ = now;
}

void FrameTrace::stepBegins() {
    if (!on()) return;
    stepStart_ = Clock::now();
    drawMs_ = 0;
}

void FrameTrace::drawBegins() {
    if (on()) drawStart_ = Clock::now();
}

void FrameTrace::drawEnds() {
    if (on()) drawMs_ += msBetween(drawStart_, Clock::now());
}

void FrameTrace::presentBegins() {
    if (on()) presentStart_ = Clock::now();
}

void FrameTrace::frameEnds() {
    if (!on()) return;
    Clock::time_point now = Clock::now();
    // Drawing falls inside this span and is taken out below: 10 ms with 4 ms of drawing leaves 6
    // ms simulated.
    const float steps = msBetween(stepStart_, presentStart_);
    const float draw = static_cast<float>(drawMs_);
    frames_.push_back({steps - draw, draw, msBetween(presentStart_, now), msBetween(frameStart_, now)});
    if (firstFrameMs_ < 0) firstFrameMs_ = msBetween(started_, now);
}

bool FrameTrace::write() const {
    if (!on()) return true;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file_.c_str(), "w"), &std::fclose);
    if (!f) {
        log::error("Cannot write the frame times to {0}", file_);
        return false;
    }
    std::fprintf(f.get(), "# start-up to the end of the first frame: %.3f ms\n", firstFrameMs_);
    std::fprintf(f.get(), "# frame\tsimulate_ms\tdraw_ms\tpresent_ms\tframe_ms\n");
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& fr = frames_[i];
        std::fprintf(f.get(), "%zu\t%.3f\t%.3f\t%.3f\t%.3f\n", i + 1, fr.simulateMs, fr.drawMs, fr.presentMs,
                     fr.frameMs);
    }
    return true;
}

}  // namespace engine

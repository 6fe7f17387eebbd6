#include "engine/app/frame_trace.hpp"

#include "engine/core/log.hpp"

#include <cstdio>
#include <memory>

namespace engine {
namespace {
float msBetween(FrameTrace::Clock::time_point a, FrameTrace::Clock::time_point b) {
    return std::chrono::duration<float, std::milli>(b - a).count();
}
}  // namespace

FrameTrace::FrameTrace(std::string file) : file_(std::move(file)) {
    if (on()) frames_.reserve(1 << 16);
}

void FrameTrace::frameBegins() {
    if (!on()) return;
    Clock::time_point now = Clock::now();
    if (!frames_.empty()) frames_.back().frameMs = msBetween(frameStart_, now);
    frameStart_ = now;
}

void FrameTrace::stepBegins() {
    if (on()) stepStart_ = Clock::now();
}

void FrameTrace::stepEnds() {
    if (!on()) return;
    Clock::time_point now = Clock::now();
    frames_.push_back({msBetween(stepStart_, now), msBetween(frameStart_, now)});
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
    std::fprintf(f.get(), "# frame\tstep_ms\tframe_ms\n");
    for (std::size_t i = 0; i < frames_.size(); ++i)
        std::fprintf(f.get(), "%zu\t%.3f\t%.3f\n", i + 1, frames_[i].stepMs, frames_[i].frameMs);
    return true;
}

}  // namespace engine

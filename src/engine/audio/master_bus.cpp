#include "engine/audio/master_bus.hpp"

#include <algorithm>
#include <cmath>


namespace engine::audio_detail {

PeakLimiter::PeakLimiter(int sampleRate, float ceilingDb, float lookaheadSeconds,
                         float releaseSeconds)
    : ceiling_(std::pow(10.0f, ceilingDb / 20.0f)),
      window_(std::max(1, static_cast<int>(std::lround(lookaheadSeconds * sampleRate)))),
      release_(1.0f - std::exp(-1.0f / std::max(1.0f, releaseSeconds * sampleRate))) {
    // Start full of silence, so the first real frame already has its whole look-ahead.
    delay_.assign(static_cast<std::size_t>(window_), {0.0f, 0.0f});
    held_.assign(static_cast<std::size_t>(window_), 1.0f);
    heldSum_ = window_;
}

void PeakLimiter::process(float* interleaved, long frames) {
    for (long f = 0; f < frames; ++f) {
        float* frame = interleaved + 2 * f;
        for (int c = 0; c < 2; ++c)
            if (!std::isfinite(frame[c])) frame[c] = 0;
        float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        float needed = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // Minimum of the needed gains over the last `window_` frames.
        while (!minima_.empty() && minima_.back().second >= needed) minima_.pop_back();
        minima_.emplace_back(index_, needed);
        while (minima_.front().first <= index_ - window_) minima_.pop_front();
        float hold = minima_.front().second;

        // Falls at once, rises slowly; never above the held minimum, so the guarantee stands.
        released_ = hold < released_ ? hold : released_ + (hold - released_) * release_;

        heldSum_ += released_ - held_[pos_];
        held_[pos_] = released_;
        float gain = static_cast<float>(heldSum_ / window_);

        // This gain belongs to the frame that came in window_ - 1 frames ago: the next slot.
        delay_[pos_] = {frame[0], frame[1]};
        pos_ = (pos_ + 1) % delay_.size();
        auto [left, right] = delay_[pos_];
        // The average can sit a rounding error above the exact gain: clamp that away.
        frame[0] = std::clamp(left * gain, -ceiling_, ceiling_);
        frame[1] = std::clamp(right * gain, -ceiling_, ceiling_);
        deepest_ = std::min(deepest_, gain);
        ++index_;
    }
}

}  // namespace engine::audio_detail

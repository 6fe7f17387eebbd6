#pragma once
// The last stage of everything the game plays: fixed gain staging (each group's share of
// the mix and the master headroom) and a look-ahead peak limiter, so a loud moment gets
// quieter for an instant instead of clipping.
#include <deque>
#include <utility>
#include <vector>

#include "engine/audio/audio_settings.hpp"

namespace engine::audio_detail {

// Gains of the mix a player hears. Tests mix at unity so they measure each sound as it is.
struct MixLevels {
    float music = 1;
    float effects = 1;
    float master = 1;

    float bus(AudioGroup group) const { return group == AudioGroup::Music ? music : effects; }

    // The game's balance: the music sits well under the effects (its RMS is ~6 dB above
    // theirs as rendered), and the master leaves room for effects landing together.
    static MixLevels game() { return {0.5f, 1.0f, 0.7f}; }
    static MixLevels unity() { return {}; }
};

// A stereo-linked brick-wall limiter with look-ahead. The gain needed by each frame is
// held for the look-ahead window and then averaged over it, so the gain has already ramped
// down (linearly) when the loud frame comes out; it recovers with a smooth release. No
// output sample exceeds the ceiling. The signal comes out delayed by the look-ahead.
class PeakLimiter {
  public:
    PeakLimiter(int sampleRate, float ceilingDb, float lookaheadSeconds = 0.002f,
                float releaseSeconds = 0.08f);

    // Interleaved stereo, in place.
    void process(float* interleaved, long frames);

    float ceiling() const { return ceiling_; }
    // The smallest gain applied so far (1 when it never had to act).
    float deepestGain() const { return deepest_; }

  private:
    float ceiling_;
    int window_;
    float release_;
    // Rings of `window_` entries, both at `pos_`: the frames waiting for their gain (the
    // look-ahead delay) and the held gains being averaged, with their sum.
    std::vector<std::pair<float, float>> delay_;
    std::vector<float> held_;
    double heldSum_ = 0;
    std::size_t pos_ = 0;
    // Monotonic queue of (frame index, needed gain) for the minimum over the window.
    std::deque<std::pair<long, float>> minima_;
    float released_ = 1;
    long index_ = 0;
    float deepest_ = 1;
};

}  // namespace engine::audio_detail

// The limiter at the end of a recorded mix: quiet signals pass untouched, loud ones come out
// under the ceiling with a smooth gain, and the gain recovers afterwards.
#include "engine/audio/master_bus.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "support/audio_probe.hpp"

using engine::audio_detail::PeakLimiter;
using namespace testing_support::audio;

namespace {

constexpr float kCeilingDb = -1.2f;

// Interleaved stereo sine whose amplitude follows `level(seconds)`.
template <class Level>
std::vector<float> stereoSine(double hz, double seconds, Level level) {
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
    for (std::size_t f = 0; f < out.size() / 2; ++f) {
        double t = static_cast<double>(f) / kRate;
        float v = static_cast<float>(level(t) * std::sin(2 * std::numbers::pi * hz * t));
        out[2 * f] = v;
        out[2 * f + 1] = -v;
    }
    return out;
}

std::vector<float> limited(std::vector<float> signal, long chunk = 735) {
    PeakLimiter limiter(kRate, kCeilingDb);
    for (long at = 0; at < static_cast<long>(signal.size() / 2); at += chunk)
        limiter.process(signal.data() + 2 * at,
                        std::min(chunk, static_cast<long>(signal.size() / 2) - at));
    return signal;
}

}  // namespace

TEST(PeakLimiter, AQuietSignalComesOutUnchangedButDelayed) {
    auto in = stereoSine(440, 0.5, [](double) { return 0.5; });
    auto out = limited(in);
    const std::size_t delay = 2 * static_cast<std::size_t>(std::lround(0.002 * kRate) - 1);
    for (std::size_t i = 0; i + delay < in.size(); ++i) ASSERT_FLOAT_EQ(out[i + delay], in[i]);
}

TEST(PeakLimiter, ALoudBurstStaysUnderTheCeilingWithASmoothGainAndRecovers) {
    const float ceiling = std::pow(10.0f, kCeilingDb / 20);
    // Quiet, then a sudden burst four times over full scale, then quiet again.
    auto level = [](double t) { return t >= 0.2 && t < 0.4 ? 4.0 : 0.3; };
    auto in = stereoSine(220, 1.0, level);
    auto out = limited(in, 512);
    float loudest = 0;
    for (float v : out) loudest = std::max(loudest, std::fabs(v));
    EXPECT_LE(loudest, ceiling);
    // Still loud in the burst: limited, not muted.
    EXPECT_GT(peak(window(left(out), 0.25, 0.35)), 0.95f * ceiling);
    // Back to the plain quiet level once the release has run.
    EXPECT_NEAR(toneLevel(window(left(out), 0.8, 1.0), 220),
                toneLevel(window(left(in), 0.8, 1.0), 220), 0.01);
}

TEST(PeakLimiter, TheGainRampsOverTheLookAheadInsteadOfJumping) {
    // A level that steps from 0.5 to 4 and back: out / in is the gain itself.
    std::vector<float> in(2 * kRate / 2);
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = i >= in.size() / 4 && i < in.size() / 2 ? 4.0f : 0.5f;
    auto out = limited(in);
    const long window = std::lround(0.002 * kRate);
    const std::size_t delay = 2 * static_cast<std::size_t>(window - 1);
    double worstStep = 0, lowest = 1;
    for (std::size_t i = 2; i + delay < in.size(); i += 2) {
        double gain = out[i + delay] / in[i], before = out[i + delay - 2] / in[i - 2];
        worstStep = std::max(worstStep, std::fabs(gain - before));
        lowest = std::min(lowest, gain);
    }
    const double ceiling = std::pow(10.0, kCeilingDb / 20);
    EXPECT_NEAR(lowest, ceiling / 4, 1e-3);
    // The whole reduction spread evenly over the look-ahead window, never more per frame.
    EXPECT_LE(worstStep, (1 - ceiling / 4) / window + 1e-4);
}

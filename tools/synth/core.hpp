/*
 * Fixes one sample rate and one sample format for the synthesiser. Sounds are described in
 * seconds, decibels and note numbers, and the functions here turn these into frame counts, linear
 * gains and hertz. framesOf() rounds to the nearest frame.
 */
#pragma once
// Shared sample types of the synthesiser.
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;
constexpr double kTau = 2.0 * std::numbers::pi;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;

    explicit Stereo(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    // Reads the left channel only, so both must be kept equally long.
    std::size_t frames() const { return left.size(); }
};

inline std::size_t framesOf(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

inline double timeOf(std::size_t frame) {
    return static_cast<double>(frame) / kRate;
}

inline float dbToGain(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
inline double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace synth

/*
 * Makes sine samples, wraps them as clips or writes them as sound files, and measures what comes
 * out of a render. A typical path runs from sine() to a clip or a file under TempAssets, then
 * through left() and window() to the measuring functions. Those take spans of mono samples, so
 * interleaved stereo has to go through left() first. TempAssets redirects the process-wide
 * resource root, so it must outlive any lookup of the files written in it.
 */
#pragma once
// Audio test helpers: synthesised clips, a throwaway asset folder, and measurements of a
// rendered signal (level, tone strength, frequency by zero crossings).
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/resources.hpp"

namespace testing_support::audio {

constexpr int kRate = 44100;

// The length is cut to whole samples: 0.5 s at 44100 gives 22050. Amplitude is a share of full
// scale and must stay within 0 to 1 to fit 16 bits; 0.5 peaks near 16384.
inline std::vector<std::int16_t> sine(float freq, float seconds, float amplitude = 0.5f,
                                      int rate = kRate) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(32767.0 * amplitude *
                        std::sin(2 * std::numbers::pi * freq * static_cast<double>(i) / rate)));
    return out;
}

inline engine::AudioClipPtr sineClip(float freq, float seconds, float amplitude = 0.5f) {
    // The name keeps only the whole part of the frequency, so 440 and 440.5 both give "sine440".
    return engine::audio::makeClip("sine" + std::to_string(static_cast<int>(freq)), kRate, 1,
                                   sine(freq, seconds, amplitude));
}

// format: SF_FORMAT_WAV | SF_FORMAT_PCM_16, or SF_FORMAT_OGG | SF_FORMAT_VORBIS.
inline bool writeSound(const std::filesystem::path& file, const std::vector<std::int16_t>& mono,
                       int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16, int rate = kRate) {
    // sf_open does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!f) return false;
    // Counts frames, which equal samples here because there is one channel; a short write makes
    // the function return false.
    sf_count_t n = sf_writef_short(f, mono.data(), static_cast<sf_count_t>(mono.size()));
    sf_close(f);
    return n == static_cast<sf_count_t>(mono.size());
}

// The left channel of interleaved stereo.
inline std::vector<float> left(const std::vector<float>& stereo) {
    // Halving drops an odd last sample, so the index 2 * i stays in range.
    std::vector<float> out(stereo.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i];
    return out;
}

// Both ends are clamped to the signal: on one second of samples, 0.5 to 2 gives the last 22050.
// Times are converted at kRate, so the signal must have that rate. The span borrows from s, which
// must outlive it.
inline std::span<const float> window(const std::vector<float>& s, double fromSec, double toSec) {
    auto a = std::min(s.size(), static_cast<std::size_t>(std::max(0.0, fromSec) * kRate));
    auto b = std::min(s.size(), static_cast<std::size_t>(std::max(0.0, toSec) * kRate));
    // The sizes are unsigned, so b - a would wrap to a huge count if the end came before the
    // start; such a window is empty instead.
    return std::span<const float>(s).subspan(a, b > a ? b - a : 0);
}

// A window of a temporary is a copy, so it cannot dangle.
inline std::vector<float> window(std::vector<float>&& s, double fromSec, double toSec) {
    auto w = window(static_cast<const std::vector<float>&>(s), fromSec, toSec);
    return {w.begin(), w.end()};
}

inline float peak(std::span<const float> s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// A sine over whole periods gives its amplitude divided by the square root of 2: 0.5 reads about
// 0.354.
inline double rms(std::span<const float> s) {
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return std::sqrt(sum / s.size());
}

// Amplitude of one frequency in the signal (Goertzel).
inline double toneLevel(std::span<const float> s, double freq, int rate = kRate) {
    if (s.empty()) return 0;
    double w = 2 * std::numbers::pi * freq / rate, k = 2 * std::cos(w), s1 = 0, s2 = 0;
    for (float v : s) {
        double s0 = v + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    // A tone of amplitude A over n samples builds up to about A * n / 2, so this scaling gives A
    // back. Rounding can take the power just below zero, where the square root would be NaN.
    return 2 * std::sqrt(std::max(0.0, power)) / s.size();
}

// Frequency from rising zero crossings, interpolated between samples; 0 without two crossings.
inline double frequency(std::span<const float> s, int rate = kRate) {
    // Crossing times are never negative, so -1 marks that none has been found yet.
    double first = -1, last = -1;
    int count = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        // Needs a sample strictly below zero first, so silence gives no crossings and a sample of
        // exactly 0 is not counted twice.
        if (!(s[i - 1] < 0 && s[i] >= 0)) continue;
        // From -0.1 to 0.3 the line crosses zero a quarter of the way past sample i - 1. The
        // divisor cannot be zero, as the two samples differ in sign or the second is 0.
        double t = (i - 1) + s[i - 1] / (s[i - 1] - s[i]);
        if (first < 0) first = t;
        last = t;
        ++count;
    }
    // n crossings span n - 1 periods: three at samples 10, 110 and 210 give 2 * 44100 / 200 = 441
    // Hz.
    return count < 2 ? 0 : (count - 1) * rate / (last - first);
}

// A fresh asset folder for the test's life; the previous one comes back afterwards.
class TempAssets {
  public:
    // The old root is stored before setRoot replaces it. The random number in the name keeps test
    // programs running side by side out of each other's folders.
    TempAssets() : previous_(engine::Resources::root()) {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("brewmire-audio-" + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        engine::Resources::setRoot(root_.string());
    }
    ~TempAssets() {
        // The root goes back first, so it does not name a deleted folder. The error code keeps a
        // failed removal from throwing out of the destructor.
        engine::Resources::setRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the folder and restore the root a second time.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void text(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << content;
    }
    // A mono WAV at a resource path ("Sounds/SFX/beep" becomes Sounds/SFX/beep.wav).
    bool wav(const std::string& resourcePath, const std::vector<std::int16_t>& mono) const {
        // The extension is appended to the text, so a dot already in the resource name is kept.
        return writeSound(root_ / (resourcePath + ".wav"), mono);
    }

  private:
    std::string previous_;
    std::filesystem::path root_;
};

}  // namespace testing_support::audio

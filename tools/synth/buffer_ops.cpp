/*
 * Edits rendered sample buffers in place: mixing, levelling, fading, trimming, limiting and
 * removing an offset. Levels are absolute peaks found by peakOf(), and decibel arguments become
 * factors through dbToGain(). Empty buffers pass through unharmed.
 */
#include "buffer_ops.hpp"

#include <algorithm>
#include <cmath>

namespace synth {

float peakOf(const Mono& m) {
    float p = 0.0f;
    for (float v : m) p = std::max(p, std::abs(v));
    return p;
}

float peakOf(const Stereo& s) {
    return std::max(peakOf(s.left), peakOf(s.right));
}

void mixInto(Mono& dst, const Mono& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

static void scale(Mono& m, float g) {
    for (float& v : m) v *= g;
}

void normalise(Mono& m, double db) {
    float p = peakOf(m);
    if (p <= 0.0f) return;
    scale(m, dbToGain(db) / p);
}

void normalise(Stereo& s, double db) {
    float p = peakOf(s);
    if (p <= 0.0f) return;
    // One gain for both channels keeps their balance: peaks of 0.5 and 0.25 at 0 dB become 1.0 and
    // 0.5.
    float g = dbToGain(db) / p;
    scale(s.left, g);
    scale(s.right, g);
}

void fadeEdges(Mono& m, double inSeconds, double outSeconds) {
    std::size_t n = m.size();
    std::size_t in = std::min(framesOf(inSeconds), n);
    std::size_t out = std::min(framesOf(outSeconds), n);
    for (std::size_t i = 0; i < in; ++i) m[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) m[n - 1 - i] *= static_cast<float>(i) / out;
}

void trimTail(Mono& m, double db) {
    // In a silent buffer the limit is 0 and no sample lies below it, so its length stays.
    float limit = peakOf(m) * dbToGain(db);
    std::size_t end = m.size();
    while (end > 0 && std::abs(m[end - 1]) < limit) --end;
    m.resize(end);
}

void reverse(Mono& m) {
    std::reverse(m.begin(), m.end());
}

static float kneeCurve(float x, float knee) {
    float a = std::abs(x);
    if (a <= knee) return x;
    float room = 1.0f - knee;
    // Meets the straight part without a kink and stays within full scale: with knee 0.8, an input
    // of 1.0 gives about 0.95.
    float y = knee + room * std::tanh((a - knee) / room);
    return x < 0.0f ? -y : y;
}

void softLimit(Stereo& s, float knee) {
    for (float& v : s.left) v = kneeCurve(v, knee);
    for (float& v : s.right) v = kneeCurve(v, knee);
}

void removeDc(Mono& m) {
    double r = std::exp(-kTau * 20.0 / kRate);
    double x1 = 0.0, y1 = 0.0;
    for (float& v : m) {
        double y = v - x1 + r * y1;
        // Keeps the unfiltered sample, before `v` is overwritten.
        x1 = v;
        y1 = y;
        v = static_cast<float>(y);
    }
}

}  // namespace synth

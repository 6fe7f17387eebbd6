/*
 * Filters one sample at a time, carrying the state between calls. Each voice or channel therefore
 * needs its own filter object. Cutoff and resonance are passed with each sample, so they may
 * change freely during a sound.
 */
#pragma once
// Resonant state-variable filter (trapezoidal), stable under fast cutoff sweeps.
#include <algorithm>
#include <cmath>

#include "core.hpp"

namespace synth {

class Svf {
  public:
    struct Out {
        float low;
        float band;
        float high;
    };

    Out process(float x, double cutoffHz, double q = 0.707) {
        // Stays below half the sample rate, where tan() would run off to infinity; the upper limit
        // is 19845 Hz.
        double fc = std::clamp(cutoffHz, 10.0, kRate * 0.45);
        double g = std::tan(kPi * fc / kRate);
        double k = 1.0 / std::max(q, 0.05);
        double a1 = 1.0 / (1.0 + g * (g + k));
        double a2 = g * a1;
        double a3 = g * a2;
        double v3 = x - ic2_;
        double v1 = a1 * ic1_ + a2 * v3;
        double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {static_cast<float>(v2), static_cast<float>(v1),
                static_cast<float>(x - k * v1 - v2)};
    }

    // Each of these calls advances the filter, so use process() when one sample needs several
    // outputs.
    float low(float x, double hz, double q = 0.707) { return process(x, hz, q).low; }
    float band(float x, double hz, double q = 0.707) { return process(x, hz, q).band; }
    float high(float x, double hz, double q = 0.707) { return process(x, hz, q).high; }

  private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

// Gentle one-pole lowpass, for damping inside feedback loops.
class OnePole {
  public:
    float low(float x, double hz) {
        double a = 1.0 - std::exp(-kTau * hz / kRate);
        z_ += a * (x - z_);
        return static_cast<float>(z_);
    }

  private:
    double z_ = 0.0;
};

}  // namespace synth

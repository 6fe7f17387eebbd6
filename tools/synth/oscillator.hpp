/*
 * Turns a frequency given per sample into a waveform. The object carries the phase from call to
 * call, so pitch may change at any sample without a break in the wave.
 */
#pragma once
// Band-limited oscillators driven by a running phase.
#include <cmath>

#include "core.hpp"

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square };

// Smooths the jump of a saw or square so high notes do not alias.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Oscillator {
  public:
    explicit Oscillator(Wave wave, double phase = 0.0, double pulseWidth = 0.5)
        : wave_(wave), phase_(phase), width_(pulseWidth) {}

    float next(double hz) {
        double dt = hz / kRate;
        double p = phase_;
        phase_ += dt;
        // Wraps the phase back into 0..1, which shape and polyBlep rely on. The value shaped is
        // the phase from before the step, so the first sample sits at the starting phase.
        phase_ -= std::floor(phase_);
        return static_cast<float>(shape(p, dt));
    }

  private:
    double shape(double p, double dt) const {
        switch (wave_) {
            case Wave::Sine:
                return std::sin(kTau * p);
            case Wave::Triangle:
                return 1.0 - 4.0 * std::abs(p - 0.5);
            case Wave::Saw:
                // The correction spreads the jump over one sample on each side. At p = 0 the raw
                // value -1 becomes 0, halfway through the jump.
                return 2.0 * p - 1.0 - polyBlep(p, dt);
            case Wave::Square: {
                // Shifts the phase so the falling edge at width_ lands on q = 0, where polyBlep
                // expects a jump.
                double q = p + (1.0 - width_);
                q -= std::floor(q);
                double v = p < width_ ? 1.0 : -1.0;
                return v + polyBlep(p, dt) - polyBlep(q, dt);
            }
        }
        return 0.0;
    }

    Wave wave_;
    double phase_;
    double width_;
};

}  // namespace synth

#pragma once
// Envelopes as pure functions of time, since every note's length is known up front.
#include <algorithm>
#include <cmath>

namespace synth {

struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;

    // How long a note sounds after its gate before it is below -60 dB.
    double tail() const { return release * 7.0; }
};

inline double adsrBeforeGate(const Adsr& e, double t) {
    if (t < e.attack) return t / e.attack;
    return e.sustain + (1.0 - e.sustain) * std::exp(-(t - e.attack) / std::max(e.decay, 1e-4));
}

inline double adsrAt(const Adsr& e, double t, double gate) {
    if (t < 0.0) return 0.0;
    if (t < gate) return adsrBeforeGate(e, t);
    return adsrBeforeGate(e, gate) * std::exp(-(t - gate) / std::max(e.release, 1e-4));
}

// Percussive strike: short linear attack, exponential decay with time constant `decay`.
inline double strike(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Exponential glide from `from` to `to` with time constant `tau`.
inline double glide(double t, double from, double to, double tau) {
    return to + (from - to) * std::exp(-t / tau);
}

}  // namespace synth

/*
 * Renders each drum into a new mono buffer, sample by sample, from sine tones and filtered noise
 * shaped by strike() envelopes. Hats and shaker share noiseHit(); the others run their own loop.
 * Filters and phases are local to a call, so hits do not affect one another, but noise is drawn
 * from the caller's Rng, so the order of calls changes the sound.
 */
#include "drums.hpp"

#include <algorithm>
#include <cmath>

#include "envelope.hpp"
#include "filter.hpp"

namespace synth {
namespace {

// Filtered noise burst shared by hats, shakers and snares.
enum class Band { High, Mid };

Mono noiseHit(const Voice& v, Rng& rng, Band band, double hz, double q, double attack,
              double decay) {
    // Seven decay times bring the envelope down to about a thousandth, so the cut at the end is
    // hardly heard. A closed hat lasts 0.1755 seconds.
    Mono out(framesOf(attack + decay * 7.0));
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        auto f = filter.process(rng.bipolar(), hz, q);
        double s = band == Band::High ? f.high : f.band;
        out[i] = static_cast<float>(s * strike(t, attack, decay) * v.velocity);
    }
    return out;
}

}  // namespace

Mono kick(const Voice& v, Rng& rng) {
    Mono out(framesOf(0.45));
    double phase = 0.0;
    Svf click;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // The phase is summed in cycles because the pitch moves; multiplying the current pitch by
        // the time would bend the glide.
        phase += glide(t, 170.0, 47.0, 0.035) / kRate;
        double body = std::sin(kTau * phase) * strike(t, 0.001, 0.18);
        double knock = click.high(rng.bipolar(), 3000.0) * strike(t, 0.0002, 0.003);
        // tanh() keeps the sum within full scale, and velocity is applied afterwards, so soft hits
        // keep the same tone.
        out[i] = static_cast<float>(std::tanh(1.4 * body + 0.5 * knock) * v.velocity);
    }
    return out;
}

Mono softKick(const Voice& v, Rng&) {
    Mono out(framesOf(0.6));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        phase += glide(t, 110.0, 52.0, 0.05) / kRate;
        out[i] = static_cast<float>(std::sin(kTau * phase) * strike(t, 0.004, 0.2) * v.velocity);
    }
    return out;
}

Mono snare(const Voice& v, Rng& rng) {
    Mono out(framesOf(0.5));
    Svf noise;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        phase += glide(t, 260.0, 185.0, 0.02) / kRate;
        double tone = std::sin(kTau * phase) * strike(t, 0.0005, 0.05);
        auto f = noise.process(rng.bipolar(), 2800.0, 0.6);
        double hiss = (0.7 * f.band + 0.5 * f.high) * strike(t, 0.0005, 0.09);
        out[i] = static_cast<float>((0.6 * tone + 0.9 * hiss) * v.velocity);
    }
    return out;
}

Mono closedHat(const Voice& v, Rng& rng) {
    return noiseHit(v, rng, Band::High, 7500.0, 0.7, 0.0005, 0.025);
}

Mono openHat(const Voice& v, Rng& rng) {
    return noiseHit(v, rng, Band::High, 7000.0, 0.7, 0.001, 0.12);
}

Mono shaker(const Voice& v, Rng& rng) {
    return noiseHit(v, rng, Band::Mid, 6500.0, 1.2, 0.012, 0.035);
}

Mono woodblock(const Voice& v, Rng& rng) {
    Mono out(framesOf(0.2));
    Svf knock;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double body = std::sin(kTau * v.hz * t) * strike(t, 0.0005, 0.025);
        // The factor 2.71 is not a whole number, so this overtone is out of tune with the body, as
        // in struck wood.
        double over = std::sin(kTau * v.hz * 2.71 * t) * strike(t, 0.0003, 0.01);
        double n = knock.band(rng.bipolar(), v.hz * 1.5, 2.0) * strike(t, 0.0002, 0.004);
        out[i] = static_cast<float>((body + 0.3 * over + 0.6 * n) * v.velocity);
    }
    return out;
}

Mono tom(const Voice& v, Rng& rng) {
    Mono out(framesOf(0.6));
    double phase = 0.0;
    Svf skin;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // The drop follows the tuning: at 100 Hz it starts at 160 Hz.
        phase += glide(t, v.hz * 1.6, v.hz, 0.04) / kRate;
        double body = std::sin(kTau * phase) * strike(t, 0.001, 0.14);
        double n = skin.band(rng.bipolar(), 1500.0, 0.8) * strike(t, 0.0005, 0.01);
        out[i] = static_cast<float>((body + 0.3 * n) * v.velocity);
    }
    return out;
}

Mono clap(const Voice& v, Rng& rng) {
    Mono out(framesOf(0.35));
    Svf band;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // Three quick slaps, then the room.
        double env = 0.0;
        // strike() is 0 before its start, so each slap waits its turn. Taking the maximum rather
        // than the sum keeps overlapping slaps from adding up.
        for (double at : {0.0, 0.011, 0.022}) env = std::max(env, strike(t - at, 0.0005, 0.006));
        env = std::max(env, 0.6 * strike(t - 0.03, 0.001, 0.07));
        out[i] = static_cast<float>(band.band(rng.bipolar(), 1400.0, 1.1) * env * 1.6 * v.velocity);
    }
    return out;
}

}  // namespace synth

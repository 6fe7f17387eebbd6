/*
 * Supplies the building blocks for the effect recipes: enveloped tones and filtered noise, a way
 * to layer them in time, room and echo with space for their tails, and curves that describe change
 * over time. A recipe usually renders layers, places them in one buffer and adds the wet signal at
 * the end.
 */
#include "sfx_kit.hpp"

#include <algorithm>
#include <cmath>

#include "buffer_ops.hpp"
#include "instruments.hpp"

namespace synth {

// Both curves are read once per sample, in seconds from the start of this tone, not of the effect
// it is placed in.
Mono tone(double seconds, Wave wave, const Curve& hz, const Curve& level) {
    Mono out(framesOf(seconds));
    Oscillator osc(wave);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        out[i] = static_cast<float>(osc.next(hz(t)) * level(t));
    }
    return out;
}

Mono noise(double seconds, Rng& rng, Pass pass, const Curve& hz, double q, const Curve& level) {
    Mono out(framesOf(seconds));
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // Draws one random number per sample, so the length of the noise decides where the shared
        // generator stands afterwards.
        auto f = filter.process(rng.bipolar(), hz(t), q);
        double s = pass == Pass::Low ? f.low : pass == Pass::Band ? f.band : f.high;
        out[i] = static_cast<float>(s * level(t));
    }
    return out;
}

void place(Mono& dst, const Mono& src, double atSeconds, float gain) {
    mixInto(dst, src, framesOf(atSeconds), gain);
}

Mono withRoom(Mono dry, const RoomSettings& room, float wet, double tailSeconds) {
    // The silence is added first so the reverb has frames to ring out in; without it the tail
    // would be cut at the end of the dry sound.
    dry.resize(dry.size() + framesOf(tailSeconds), 0.0f);
    addWet(dry, reverb(dry, room), wet);
    return dry;
}

Mono withEcho(Mono dry, const EchoSettings& settings, float wet, double tailSeconds) {
    dry.resize(dry.size() + framesOf(tailSeconds), 0.0f);
    addWet(dry, echo(dry, settings), wet);
    return dry;
}

// Higher partials are quieter and die sooner, so the strike is bright and the ring pure: with a
// decay of 0.18 the second partial gets 0.072.
Mono chime(double hz, float velocity, double decay, Rng& rng) {
    const std::vector<Partial> parts{{1.0, 1.0, decay},
                                     {2.76, 0.35, decay * 0.4},
                                     {5.40, 0.16, decay * 0.2},
                                     {8.93, 0.08, decay * 0.1}};
    return struckBody({hz, 0.05, velocity}, parts, 0.001, rng, 0.4);
}

Curve fixed(double v) {
    return [v](double) { return v; };
}

// Moves by equal ratios in equal times, which sounds even: 300 to 1200 over 0.35 s passes 600 at
// 0.175 s. Outside the span the clamp holds the end values. Both ends must be above zero.
Curve logSweep(double from, double to, double seconds) {
    return [=](double t) { return from * std::pow(to / from, std::clamp(t / seconds, 0.0, 1.0)); };
}

// Straight lines between points, with the first and last values held outside them; the list must
// not be empty. From {0, 0} to {0.05, 0.3}, t = 0.025 gives 0.15.
Curve ramp(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double t) {
        if (t <= points.front().first) return points.front().second;
        for (std::size_t i = 1; i < points.size(); ++i) {
            auto [t1, v1] = points[i];
            if (t > t1) continue;
            auto [t0, v0] = points[i - 1];
            // Reached only with t past t0 and not past t1, so the divisor is above zero.
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
        }
        return points.back().second;
    };
}

}  // namespace synth

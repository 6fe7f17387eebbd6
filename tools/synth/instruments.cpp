/*
 * Renders one note per call into a fresh mono buffer, scaled by the voice's velocity. Struck
 * sounds go through struckBody, which sums decaying sines; their length and that of the FM bell
 * come from decay times, so the gate has no effect on them. The other voices size the buffer from
 * the gate plus a tail and fade after the gate ends. Random draws set oscillator phases and noise,
 * so the state of the Rng passed in affects the samples.
 */
#include "instruments.hpp"

#include <algorithm>
#include <cmath>

#include "envelope.hpp"
#include "filter.hpp"
#include "oscillator.hpp"

namespace synth {
namespace {

// Higher notes of struck bodies die away sooner.
double pitchDecayScale(double hz) {
    // Square-root law: 440 Hz gives 1.0 and 880 Hz about 0.71. The clamp takes hold below 110 Hz
    // (2.0) and above roughly 3.6 kHz (0.35). The pitch must be above zero.
    return std::clamp(std::pow(440.0 / hz, 0.5), 0.35, 2.0);
}

// Returns a factor to multiply a frequency by, swinging around 1.0. A negative t clamps the growth
// to zero and gives exactly 1.0, which lets callers delay the wobble by passing t minus a delay.
// The onset must not be zero.
double vibrato(double t, double rate, double depth, double onset) {
    double grow = std::clamp(t / onset, 0.0, 1.0);
    return 1.0 + depth * grow * std::sin(kTau * rate * t);
}

// Takes the list by value, so the shared static tables of the callers keep their unscaled decays.
std::vector<Partial> scaledForPitch(std::vector<Partial> parts, double hz) {
    double scale = pitchDecayScale(hz);
    for (Partial& p : parts) p.decay *= scale;
    return parts;
}

}  // namespace

Mono struckBody(const Voice& v, const std::vector<Partial>& partials, double attack, Rng& rng,
                double malletNoise) {
    double longest = 0.0;
    for (const Partial& p : partials) longest = std::max(longest, p.decay);
    // Seven times the longest decay leaves room for the ring. A celesta note at 440 Hz has a
    // longest decay of 0.9 s, so it gets 0.002 + 6.3 = 6.302 s whatever its gate.
    Mono out(framesOf(attack + longest * 7.0));
    Svf mallet;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double s = 0.0;
        for (const Partial& p : partials) {
            double f = v.hz * p.ratio;
            // Partials close to half the sample rate would fold back as false lower tones, so high
            // notes simply lose their upper partials.
            if (f > kRate * 0.45) continue;
            s += p.level * strike(t, attack, p.decay) * std::sin(kTau * f * t);
        }
        // The knock is noise band-filtered at four times the pitch, under a much shorter envelope
        // than the partials. The noise is drawn for every sample, so the buffer length decides how
        // far the Rng advances.
        double knock = malletNoise * strike(t, 0.0005, 0.004);
        s += mallet.band(rng.bipolar(), v.hz * 4.0, 0.8) * knock;
        out[i] = static_cast<float>(s * v.velocity);
    }
    return out;
}

Mono celesta(const Voice& v, Rng& rng) {
    static const std::vector<Partial> kParts{
        {1.0, 1.0, 0.9}, {2.0, 0.22, 0.35}, {3.0, 0.06, 0.2}, {5.43, 0.04, 0.08}};
    return struckBody(v, scaledForPitch(kParts, v.hz), 0.002, rng, 0.3);
}

Mono glockenspiel(const Voice& v, Rng& rng) {
    static const std::vector<Partial> kParts{
        {1.0, 1.0, 1.1}, {2.76, 0.35, 0.45}, {5.40, 0.16, 0.2}, {8.93, 0.08, 0.1}};
    return struckBody(v, scaledForPitch(kParts, v.hz), 0.001, rng, 0.4);
}

Mono xylophone(const Voice& v, Rng& rng) {
    static const std::vector<Partial> kParts{
        {1.0, 1.0, 0.16}, {3.93, 0.3, 0.05}, {9.2, 0.08, 0.02}};
    return struckBody(v, scaledForPitch(kParts, v.hz), 0.0008, rng, 0.6);
}

// The modulation depth fades with a time constant of 0.4 times the decay, faster than the
// loudness, so the note starts bright and ends close to a plain sine. The decay is used as given,
// without pitch scaling.
Mono fmBell(const Voice& v, double ratio, double index, double decay) {
    Mono out(framesOf(decay * 7.0));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double env = strike(t, 0.001, decay);
        double mod = index * std::exp(-t / (decay * 0.4)) * std::sin(kTau * v.hz * ratio * t);
        out[i] = static_cast<float>(env * std::sin(kTau * v.hz * t + mod) * v.velocity);
    }
    return out;
}

Mono pluck(const Voice& v, Rng& rng, double brightness, double sustain) {
    // The averaging filter adds half a sample of delay.
    double delay = kRate / v.hz - 0.5;
    // Two slots beyond the whole part leave room for interpolation. A delay of 100.3 gives 102
    // slots; with write at 0 the read position wraps to 1.7, so slots 1 and 2 are blended 0.3 to
    // 0.7.
    std::size_t size = static_cast<std::size_t>(delay) + 2;
    Mono line(size, 0.0f);
    Svf shape;
    // The loop starts full of filtered noise; brightness 0 to 1 moves the cutoff from 2 to 16
    // times the pitch.
    for (float& s : line) s = shape.low(rng.bipolar(), v.hz * (2.0 + 14.0 * brightness));
    double length = v.gate + 0.08 + sustain * 2.0;
    Mono out(framesOf(length));
    std::size_t write = 0;
    float previous = 0.0f;
    // The clamp keeps the factor between 0.996 and 0.9999. At 1 or above, the loop would no longer
    // lose energy on each pass by this factor.
    double loss = 0.996 + 0.0039 * std::clamp(sustain, 0.0, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double readPos = static_cast<double>(write) - delay;
        while (readPos < 0.0) readPos += size;
        std::size_t a = static_cast<std::size_t>(readPos) % size;
        std::size_t b = (a + 1) % size;
        double frac = readPos - std::floor(readPos);
        float sample = static_cast<float>(line[a] * (1.0 - frac) + line[b] * frac);
        float damped = static_cast<float>(0.5 * (sample + previous) * loss);
        // Keeps the undamped sample, so the next average is taken over two neighbouring reads of
        // the line.
        previous = sample;
        line[write] = damped;
        write = (write + 1) % size;
        double t = timeOf(i);
        // The release shapes the output only; the string itself keeps circulating at its own loss.
        double release = t < v.gate ? 1.0 : std::exp(-(t - v.gate) / 0.06);
        out[i] = static_cast<float>(sample * release * v.velocity);
    }
    return out;
}

Mono synthBass(const Voice& v, Rng& rng) {
    Adsr amp{0.003, 0.18, 0.55, 0.05};
    Mono out(framesOf(v.gate + amp.tail()));
    Oscillator saw(Wave::Saw, rng.uniform());
    Oscillator sub(Wave::Square, rng.uniform());
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double raw = 0.6 * saw.next(v.hz) + 0.4 * sub.next(v.hz * 0.5);
        // Velocity opens the filter as well as setting the level, so soft notes are also duller.
        // The cutoff falls back towards 1.8 times the pitch.
        double cutoff = v.hz * (1.8 + 9.0 * v.velocity * strike(t, 0.0, 0.07));
        double s = filter.low(static_cast<float>(raw), cutoff, 1.3);
        out[i] = static_cast<float>(s * adsrAt(amp, t, v.gate) * v.velocity);
    }
    return out;
}

Mono organ(const Voice& v, Rng& rng) {
    // Drawbars: footage as a ratio to the played pitch, and level.
    static const std::pair<double, double> kBars[] = {
        {0.5, 0.35}, {1.0, 1.0}, {2.0, 0.55}, {3.0, 0.25}, {4.0, 0.18}};
    Adsr amp{0.006, 0.12, 0.75, 0.07};
    Mono out(framesOf(v.gate + amp.tail()));
    double phase = rng.uniform();  // in cycles of the played pitch
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // Phase is accumulated because the frequency varies; multiplying the momentary pitch by t
        // would add growing phase errors. It is not wrapped to 0..1, since the 0.5 bar would flip
        // sign at each wrap.
        phase += v.hz * vibrato(t, 6.2, 0.003, 0.05) / kRate;
        double s = 0.0;
        for (auto [ratio, level] : kBars) s += level * std::sin(kTau * ratio * phase);
        out[i] = static_cast<float>(0.45 * s * adsrAt(amp, t, v.gate) * v.velocity);
    }
    return out;
}

Mono theremin(const Voice& v, Rng& rng) {
    Adsr amp{0.07, 0.2, 0.85, 0.22};
    Mono out(framesOf(v.gate + amp.tail()));
    Oscillator sine(Wave::Sine, rng.uniform());
    Oscillator tri(Wave::Triangle, 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // The wobble fades in over a quarter second and reaches 0.9 % either way, about 15 cents.
        double hz = v.hz * vibrato(t, 5.4, 0.009, 0.25);
        double s = 0.8 * sine.next(hz) + 0.2 * tri.next(hz);
        out[i] = static_cast<float>(s * adsrAt(amp, t, v.gate) * v.velocity);
    }
    return out;
}

Mono squareLead(const Voice& v, Rng& rng) {
    Adsr amp{0.004, 0.12, 0.6, 0.06};
    Mono out(framesOf(v.gate + amp.tail()));
    Oscillator pulse(Wave::Square, rng.uniform(), 0.3);
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // Pitch stays steady for the first 0.12 s, then the vibrato reaches full depth at 0.22 s.
        double hz = v.hz * vibrato(t - 0.12, 5.8, 0.006, 0.1);
        double cutoff = v.hz * (3.0 + 5.0 * strike(t, 0.0, 0.1));
        double s = filter.low(pulse.next(hz), cutoff, 0.9);
        out[i] = static_cast<float>(0.6 * s * adsrAt(amp, t, v.gate) * v.velocity);
    }
    return out;
}

Mono pad(const Voice& v, Rng& rng) {
    Adsr amp{0.45, 0.6, 0.8, 0.6};
    Mono out(framesOf(v.gate + amp.tail()));
    Oscillator a(Wave::Saw, rng.uniform()), b(Wave::Saw, rng.uniform()),
        c(Wave::Saw, rng.uniform()), d(Wave::Triangle, rng.uniform());
    Svf filter;
    // Eight cents as a ratio, about 1.0046. At 440 Hz the outer saws run near 442 and 438 Hz,
    // which makes a slow beating against the middle one.
    double up = std::pow(2.0, 8.0 / 1200.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double s = a.next(v.hz) + b.next(v.hz * up) + c.next(v.hz / up) + 0.8 * d.next(v.hz * 0.5);
        // Sweeps between 400 and 1400 Hz whatever the pitch, starting from 900 Hz at each note.
        double cutoff = 900.0 + 500.0 * std::sin(kTau * 0.15 * t);
        s = filter.low(static_cast<float>(s), cutoff, 0.8);
        out[i] = static_cast<float>(0.3 * s * adsrAt(amp, t, v.gate) * v.velocity);
    }
    return out;
}

Mono brass(const Voice& v, Rng& rng) {
    Adsr amp{0.02, 0.2, 0.8, 0.12};
    Mono out(framesOf(v.gate + amp.tail()));
    Oscillator a(Wave::Saw, rng.uniform()), b(Wave::Saw, rng.uniform());
    Svf filter;
    double up = std::pow(2.0, 6.0 / 1200.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double hz = v.hz * vibrato(t - 0.15, 5.5, 0.004, 0.15);
        double s = a.next(hz) + b.next(hz * up);
        // Reaches 63 % after 0.04 s, so the tone brightens after the attack. At full velocity the
        // cutoff climbs from 1.2 towards 6.2 times the pitch; at velocity 0.5 it stops at 5.2.
        double swell = 1.0 - std::exp(-t / 0.04);
        double cutoff = v.hz * (1.2 + 5.0 * swell * (0.6 + 0.4 * v.velocity));
        s = filter.low(static_cast<float>(s), cutoff, 1.0);
        out[i] = static_cast<float>(0.5 * s * adsrAt(amp, t, v.gate) * v.velocity);
    }
    return out;
}

}  // namespace synth

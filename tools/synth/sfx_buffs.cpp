// Buffs: the shield coming and going, time freezing and thawing, and both at once.
#include <cmath>

#include "buffer_ops.hpp"
#include "drums.hpp"
#include "envelope.hpp"
#include "instruments.hpp"
#include "sfx.hpp"
#include "sfx_kit.hpp"

namespace synth {
namespace {

// Power-chord saws through a moving lowpass, with a fast tremolo: the shield's hum.
Mono hum(double seconds, const Curve& rootHz, const Curve& cutoff, const Curve& tremoloHz,
         const Curve& level) {
    // The curves are read in seconds from the start of the hum. The three saws start at different
    // phases so their jumps do not coincide.
    Mono out(framesOf(seconds));
    Oscillator a(Wave::Saw), b(Wave::Saw, 0.3), c(Wave::Saw, 0.6);
    Svf filter;
    double tremPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double f = rootHz(t);
        // Root, fifth and a slightly sharp octave: at 110 Hz these are 110, 165 and 220.33 Hz. The
        // last beats slowly against the root's second harmonic at 220 Hz, which keeps the hum
        // moving.
        double s = a.next(f) + 0.7 * b.next(f * 1.5) + 0.6 * c.next(f * 2.003);
        // Summing the phase step by step lets the tremolo rate change smoothly; sin(kTau * rate *
        // t) would jump in phase as the rate moves.
        tremPhase += tremoloHz(t) / kRate;
        // Swings between 0.5 and 1, so the tremolo never silences the hum.
        double trem = 0.75 + 0.25 * std::sin(kTau * tremPhase);
        out[i] = static_cast<float>(0.4 * filter.low(static_cast<float>(s), cutoff(t), 1.4) * trem *
                                    level(t));
    }
    return out;
}

// Icy cluster of high partials with a slow shimmer.
Mono frost(double seconds, double decay, float level) {
    // Starts empty and counts on place to lengthen it.
    Mono out;
    const double notes[] = {96, 100, 103, 107};  // C7 E7 G7 B7
    for (int i = 0; i < 4; ++i) {
        double hz = midiToHz(notes[i]);
        // Each partial wobbles at its own rate, 4.0, 5.3, 6.6 and 7.9 Hz, by 0.4 percent, so they
        // drift against each other and shimmer.
        double wob = 4.0 + i * 1.3;
        place(out,
              tone(
                  seconds, Wave::Sine,
                  [hz, wob](double t) { return hz * (1.0 + 0.004 * std::sin(kTau * wob * t)); },
                  [decay, level](double t) { return level * strike(t, 0.04, decay); }),
              i * 0.02);
    }
    return out;
}

// The order of fromHz and toHz decides whether it falls or rises. peakAt is in seconds, not a
// share of the length. The noise draws from the caller's generator, so a new length changes the
// random numbers that later layers get.
Mono whoosh(Rng& rng, double seconds, double fromHz, double toHz, double peakAt) {
    return noise(seconds, rng, Pass::Band, logSweep(fromHz, toHz, seconds), 1.3,
                 ramp({{0.0, 0.0}, {peakAt, 1.0}, {seconds * 0.7, 0.45}, {seconds, 0.0}}));
}

}  // namespace

// Each effect seeds its own generator with a fixed number, so editing one leaves the others
// unchanged. The filter opens from 200 to 3200 Hz by 0.4 s, and the chime enters at 0.35 s, just
// as the hum reaches full level.
Mono shieldActivate() {
    Rng rng(600);
    Mono out = hum(1.0, fixed(110.0), ramp({{0.0, 200.0}, {0.4, 3200.0}, {1.0, 1400.0}}),
                   fixed(14.0), ramp({{0.0, 0.0}, {0.35, 1.0}, {0.6, 0.9}, {1.0, 0.0}}));
    // Climbs two octaves in 0.35 s, then holds 1200 Hz for the last 0.05 s while it fades.
    place(out,
          tone(0.4, Wave::Sine, logSweep(300.0, 1200.0, 0.35),
               ramp({{0.0, 0.0}, {0.05, 0.3}, {0.35, 0.3}, {0.4, 0.0}})),
          0.0);
    place(out, chime(midiToHz(91), 0.5f, 0.22, rng), 0.35);  // G6
    return withRoom(out, {0.5, 0.4, 0.9}, 0.5f, 0.3);
}

Mono shieldOff() {
    Rng rng(610);
    Mono out = noise(0.1, rng, Pass::High, fixed(3000.0), 0.7,
                     [](double t) { return 0.9 * strike(t, 0.0005, 0.02); });
    // The ratios are not whole numbers, so the partials do not fuse into a clear pitch and the
    // strike reads as glass. At 2500 Hz the second one lies at 3675 Hz.
    static const std::vector<Partial> kGlass{{1.0, 1.0, 0.09},
                                             {1.47, 0.8, 0.07},
                                             {2.09, 0.6, 0.05},
                                             {2.56, 0.5, 0.04},
                                             {3.1, 0.4, 0.03}};
    place(out, struckBody({2500.0, 0.05, 0.5f}, kGlass, 0.0005, rng, 0.3), 0.0);
    // Pitch, brightness and tremolo all fall over the same 0.6 s, which makes the hum seem to lose
    // power. The level reaches zero 0.1 s later.
    place(out,
          hum(0.7, logSweep(110.0, 48.0, 0.6), logSweep(1600.0, 150.0, 0.6),
              logSweep(14.0, 4.0, 0.6), ramp({{0.0, 0.0}, {0.02, 0.9}, {0.3, 0.6}, {0.7, 0.0}})),
          0.01);
    return withRoom(out, {0.45, 0.5, 0.9}, 0.45f, 0.25);
}

Mono freezeTime() {
    Rng rng(620);
    Mono out = whoosh(rng, 1.1, 6000.0, 350.0, 0.15);
    place(out, frost(1.2, 0.35, 0.12f), 0.05);
    // Everything slows, like a tape winding down.
    place(out,
          tone(
              1.0, Wave::Triangle, [](double t) { return glide(t, 880.0, 200.0, 0.3); },
              [](double t) { return 0.35 * strike(t, 0.01, 0.3); }),
          0.0);
    // Echo before room, so the repeats get reverb too. The layers end at 1.31 s; tails of 0.3 and
    // 0.2 s bring that to 1.81 s, within the 2 s that finishEffect keeps.
    out = withEcho(out, {0.18, 0.45, 4000.0, true}, 0.4f, 0.3);
    return withRoom(out, {0.6, 0.3, 1.0}, 0.4f, 0.2);
}

Mono freezeTimeEnded() {
    Rng rng(630);
    Mono thaw = whoosh(rng, 0.8, 5000.0, 350.0, 0.1);
    place(thaw, frost(0.8, 0.25, 0.12f), 0.0);
    // The room must be added before reversing: its fading tail then becomes the swell that leads
    // in.
    thaw = withRoom(thaw, {0.6, 0.3, 1.0}, 0.6f, 0.1);
    // Played backwards, the ice swells up and breaks off.
    reverse(thaw);
    Mono out = thaw;
    // Taken from the reversed part, so the knock and the blip start 10 ms before the ice breaks
    // off and leave no gap.
    double end = timeOf(thaw.size());
    place(out, woodblock({1500.0, 0.05, 0.8f}, rng), end - 0.01);
    place(out,
          tone(0.15, Wave::Sine, logSweep(400.0, 1000.0, 0.06),
               [](double t) { return 0.4 * strike(t, 0.001, 0.03); }),
          end - 0.01);
    return out;
}

Mono comboShieldTime() {
    Rng rng(640);
    // The hum's root is a C, the same note the arpeggio starts on three octaves higher.
    Mono out = hum(1.3, fixed(130.8), ramp({{0.0, 300.0}, {0.5, 2500.0}, {1.3, 900.0}}),
                   fixed(11.0), ramp({{0.0, 0.0}, {0.4, 0.7}, {0.9, 0.5}, {1.3, 0.0}}));
    place(out, whoosh(rng, 0.7, 300.0, 6000.0, 0.5), 0.0, 0.6f);
    const int arpeggio[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
    // The chimes start 0.07 s apart, from 0.10 to 0.38 s, and the frost follows at 0.45 s so it
    // does not cover them.
    for (int i = 0; i < 5; ++i)
        place(out, chime(midiToHz(arpeggio[i]), 0.6f, 0.18, rng), 0.1 + i * 0.07);
    place(out, frost(0.9, 0.3, 0.1f), 0.45);
    return withEcho(out, {0.14, 0.35, 4500.0, true}, 0.35f, 0.3);
}

}  // namespace synth

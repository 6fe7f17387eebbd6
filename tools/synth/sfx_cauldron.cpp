// What the cauldron does: bubbles, plops, and its verdict on an ingredient.
#include <cmath>

#include "envelope.hpp"
#include "instruments.hpp"
#include "sfx.hpp"
#include "sfx_kit.hpp"

namespace synth {
namespace {

// A bubble pops with a quick upward chirp.
Mono bubble(double hz, double size, float level) {
    // The pitch starts at hz and climbs towards 1.7 times that: 400 Hz heads for 680 Hz. size
    // stretches both the chirp and the decay, so a larger bubble is slower as well as longer; at
    // size 2.2 the chirp's time constant is 44 ms instead of 20.
    return tone(
        0.25, Wave::Sine,
        [hz, size](double t) { return hz * (1.0 + 0.7 * (1.0 - std::exp(-t / (0.02 * size)))); },
        [size, level](double t) { return level * strike(t, 0.002, 0.028 * size); });
}

// Starts are spread at random over span and may overlap. A bubble lasts 0.25 s, so the result can
// run that much past span.
Mono bubbles(Rng& rng, int count, double span, double lowHz, double highHz, double size) {
    Mono out;
    for (int i = 0; i < count; ++i) {
        double at = rng.range(0.0, span);
        double hz = rng.range(lowHz, highHz);
        place(out, bubble(hz, size * rng.range(0.7, 1.4), static_cast<float>(rng.range(0.4, 1.0))),
              at);
    }
    return out;
}

}  // namespace

// A faint bed of noise below about 700 Hz joins the separate bubbles into one liquid. It fades
// from 1.0 s on, while the last bubbles are still sounding.
Mono cauldronBubble() {
    Rng rng(500);
    Mono out = noise(
        1.3, rng, Pass::Low, [](double) { return 700.0; }, 0.7,
        ramp({{0.0, 0.0}, {0.2, 0.12}, {1.0, 0.12}, {1.3, 0.0}}));
    place(out, bubbles(rng, 16, 1.1, 350.0, 950.0, 1.0), 0.03);
    return withRoom(out, {0.35, 0.5, 0.6}, 0.5f, 0.2);
}

Mono cauldronBrew() {
    Rng rng(510);
    // Squaring the time share keeps the boil dark for long and opens it late: the cutoff is 425 Hz
    // halfway through and 1100 Hz at the end.
    Mono out = noise(
        1.7, rng, Pass::Low, [](double t) { return 200.0 + 900.0 * std::pow(t / 1.7, 2.0); }, 1.8,
        ramp({{0.0, 0.0}, {0.3, 0.25}, {1.3, 0.45}, {1.7, 0.0}}));
    // Fewer, lower and larger bubbles than in cauldronBubble make the pot sound deep and slow.
    place(out, bubbles(rng, 9, 1.3, 120.0, 330.0, 2.2), 0.0);
    // A glug that opens the brew.
    place(out,
          tone(
              0.4, Wave::Sine, [](double t) { return glide(t, 90.0, 210.0, 0.08); },
              [](double t) { return strike(t, 0.005, 0.09); }),
          0.0);
    return withRoom(out, {0.55, 0.5, 0.7}, 0.6f, 0.3);
}

Mono ingredientDrop(int variant) {
    // The variant also shifts the seed, so the two drops differ in their noise as well as in
    // pitch.
    Rng rng(520 + variant);
    double base = variant == 0 ? 220.0 : 170.0;
    Mono out = tone(
        0.3, Wave::Sine,
        [base](double t) { return base * (1.0 + 1.6 * (1.0 - std::exp(-t / 0.025))); },
        [](double t) { return strike(t, 0.002, 0.05); });
    place(out,
          tone(
              0.2, Wave::Sine, [](double t) { return glide(t, 140.0, 70.0, 0.03); },
              [](double t) { return 0.7 * strike(t, 0.001, 0.04); }),
          0.0);
    // Taking 0.02 from the time delays the splash's attack until just after the plop.
    place(out,
          noise(
              0.25, rng, Pass::Low, [](double) { return 900.0; }, 0.8,
              [](double t) { return 0.5 * strike(t - 0.02, 0.005, 0.05); }),
          0.0);
    return withRoom(out, {0.3, 0.7, 0.5}, 0.35f, 0.12);
}

Mono ingredientRight() {
    Rng rng(530);
    Mono out;
    place(out, chime(midiToHz(88), 0.9f, 0.16, rng), 0.0);   // E6
    place(out, chime(midiToHz(95), 1.0f, 0.2, rng), 0.075);  // B6
    // Enters together with the second chime, an octave above the first, to brighten the arrival.
    place(out, fmBell({midiToHz(100), 0.1, 0.35f}, 2.0, 1.5, 0.18), 0.075);
    // Six short blips at random pitches, 35 ms apart from 0.09 to 0.265 s, make the sparkle.
    for (int i = 0; i < 6; ++i) {
        double hz = rng.range(3000.0, 6500.0);
        place(out,
              tone(
                  0.15, Wave::Sine, [hz](double) { return hz; },
                  [](double t) { return 0.18 * strike(t, 0.001, 0.025); }),
              0.09 + i * 0.035);
    }
    return withEcho(out, {0.11, 0.3, 5000.0, true}, 0.35f, 0.35);
}

Mono ingredientWrong() {
    Rng rng(540);
    // Both buzzing tones share this envelope so they stop together. It reaches zero at 0.34 s,
    // before the 0.36 s buffers end, which avoids a click.
    auto gate = ramp({{0.0, 0.0}, {0.01, 1.0}, {0.26, 0.8}, {0.34, 0.0}});
    // The square starts at 98 Hz and the saw below at 104 Hz, so they beat about 6 times a second.
    // Both sag in pitch, and the square also flutters at 22 Hz.
    Mono buzz = tone(
        0.36, Wave::Square, [](double t) { return 98.0 - 12.0 * t; },
        [gate](double t) { return 0.5 * gate(t) * (0.75 + 0.25 * std::sin(kTau * 22.0 * t)); });
    place(buzz,
          tone(
              0.36, Wave::Saw, [](double t) { return 104.0 - 14.0 * t; }, gate),
          0.0, 0.35f);
    // One filter runs over the finished buzz in sample order, because it keeps state between
    // samples. The thud and click are added afterwards so they keep their own tone.
    Svf dull;
    for (float& s : buzz) s = dull.low(s, 1300.0, 0.9);
    Mono out;
    place(out, buzz, 0.0);
    place(out,
          tone(
              0.3, Wave::Sine, [](double t) { return glide(t, 130.0, 45.0, 0.04); },
              [](double t) { return 1.1 * strike(t, 0.001, 0.08); }),
          0.0);
    place(out,
          noise(
              0.05, rng, Pass::Low, [](double) { return 400.0; }, 0.7,
              [](double t) { return 0.6 * strike(t, 0.0005, 0.01); }),
          0.0);
    return out;
}

}  // namespace synth

// Taps, popups and the new-order bell.
#include <cmath>

#include "envelope.hpp"
#include "instruments.hpp"
#include "sfx.hpp"
#include "sfx_kit.hpp"

namespace synth {

// Three layers all start at zero: a sine, a quieter triangle an octave below that is given a
// longer decay, and a very short burst of high-passed noise for the contact. The fixed seed makes
// each call start from the same generator state.
Mono buttonClick() {
    Rng rng(101);
    Mono out = tone(
        0.06, Wave::Sine, [](double) { return 3100.0; },
        [](double t) { return strike(t, 0.0004, 0.007); });
    place(out,
          tone(
              0.06, Wave::Triangle, [](double) { return 1550.0; },
              [](double t) { return 0.5 * strike(t, 0.0004, 0.012); }),
          0.0);
    place(out,
          noise(
              0.02, rng, Pass::High, [](double) { return 5000.0; }, 0.7,
              [](double t) { return 0.6 * strike(t, 0.0002, 0.0015); }),
          0.0);
    return withRoom(out, {0.2, 0.6, 0.5}, 0.6f, 0.08);
}

// Each step of `variant` raises the pitch by two semitones: 0 gives 620 Hz, 1 about 696 Hz and 2
// about 781 Hz. The seed moves with it, so the variants do not share one noise burst.
Mono ingredientClick(int variant) {
    Rng rng(200 + variant);
    double hz = 620.0 * std::pow(2.0, variant * 2.0 / 12.0);
    Mono out = tone(
        0.12, Wave::Sine, [hz](double t) { return glide(t, hz * 1.25, hz, 0.004); },
        [](double t) { return strike(t, 0.0008, 0.022); });
    // The cutoff is tied to the note at three times `hz`, so the knock brightens along with the
    // pitch of the variant.
    place(out,
          noise(
              0.03, rng, Pass::Low, [hz](double) { return hz * 3.0; }, 0.9,
              [](double t) { return 0.5 * strike(t, 0.0005, 0.004); }),
          0.0);
    return withRoom(out, {0.25, 0.7, 0.4}, 0.5f, 0.06);
}

Mono windowShow() {
    Rng rng(300);
    double rise = 0.2;
    // The band climbs exponentially from 500 Hz to 6000 Hz in `rise` seconds, passing about 1732
    // Hz at 0.1 s. `std::min` stops it at 6000 Hz for the rest of the 0.32 s.
    Mono out = noise(
        0.32, rng, Pass::Band,
        [rise](double t) { return 500.0 * std::pow(12.0, std::min(t / rise, 1.0)); }, 1.6,
        ramp({{0.0, 0.0}, {0.17, 1.0}, {0.22, 0.3}, {0.32, 0.0}}));
    Mono pop = tone(
        0.12, Wave::Sine, [](double t) { return glide(t, 500.0, 1300.0, 0.012); },
        [](double t) { return 0.8 * strike(t, 0.001, 0.03); });
    // Lands just after the swish peaks at 0.17 s, while its level is dropping. The pop ends at
    // 0.31 s, within the noise buffer, so it adds no length.
    place(out, pop, 0.19);
    return withRoom(out, {0.4, 0.5, 0.8}, 0.5f, 0.15);
}

Mono newOrderBell() {
    // A counter bell: inharmonic partials, with a close pair that beats like a real one.
    Rng rng(400);
    // Each row is frequency ratio, level and decay time. At 1318.5 Hz the first two partials lie
    // about 7.9 Hz apart, which sets the beat rate; higher partials die sooner.
    static const std::vector<Partial> kBell{{1.0, 1.0, 0.3},
                                            {1.006, 0.5, 0.32},
                                            {2.32, 0.45, 0.18},
                                            {4.25, 0.25, 0.09},
                                            {6.63, 0.12, 0.05}};
    Mono out;
    place(out, struckBody({1318.5, 0.1, 1.0f}, kBell, 0.0005, rng, 0.6), 0.0);
    // The second, softer strike is mixed over the first, whose lowest partials are still ringing
    // at 0.17 s.
    place(out, struckBody({1318.5, 0.1, 0.8f}, kBell, 0.0005, rng, 0.6), 0.17);
    return withRoom(out, {0.5, 0.4, 0.8}, 0.6f, 0.3);
}

}  // namespace synth

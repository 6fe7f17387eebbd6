// The game's small moments: a pop where a right ingredient lands, the rising note of a
// streak, a shield shattering, a rank won, a new best, and an achievement earned.
#include <cmath>

#include "drums.hpp"
#include "envelope.hpp"
#include "instruments.hpp"
#include "sfx.hpp"
#include "sfx_kit.hpp"

namespace synth {

Mono brewPop() {
    Rng rng(800);
    // A round bubble bursting: a fast upward chirp with a soft click on top.
    Mono out = tone(
        0.18, Wave::Sine,
        [](double t) { return 420.0 * (1.0 + 1.2 * (1.0 - std::exp(-t / 0.012))); },
        [](double t) { return strike(t, 0.001, 0.035); });
    place(out,
          noise(0.04, rng, Pass::High, fixed(2500.0), 0.7,
                [](double t) { return 0.35 * strike(t, 0.0005, 0.006); }),
          0.0);
    return withRoom(out, {0.25, 0.6, 0.5}, 0.25f, 0.08);
}

Mono streakNote() {
    Rng rng(810);
    // One clear glockenspiel ping (C6); the game raises its pitch along a streak.
    Mono out = chime(midiToHz(84), 0.8f, 0.18, rng);
    place(out, chime(midiToHz(96), 0.25f, 0.1, rng), 0.0);
    return withEcho(out, {0.09, 0.25, 6000.0, true}, 0.25f, 0.2);
}

Mono shieldBreak() {
    Rng rng(820);
    // Glass shattering: a bright crack, then shards tinkling down.
    Mono out = noise(0.25, rng, Pass::High, logSweep(6000.0, 2500.0, 0.2), 0.8,
                     [](double t) { return 0.8 * strike(t, 0.0005, 0.04); });
    static const std::vector<Partial> kShard{
        {1.0, 1.0, 0.06}, {1.53, 0.7, 0.05}, {2.21, 0.5, 0.03}};
    for (int i = 0; i < 9; ++i) {
        double hz = rng.range(2200.0, 5200.0);
        float vel = static_cast<float>(rng.range(0.25, 0.6));
        place(out, struckBody({hz, 0.04, vel}, kShard, 0.0005, rng, 0.2),
              0.03 + i * 0.045 + rng.range(0.0, 0.02));
    }
    place(out,
          tone(
              0.3, Wave::Sine, [](double t) { return glide(t, 180.0, 60.0, 0.05); },
              [](double t) { return 0.6 * strike(t, 0.001, 0.06); }),
          0.0);
    return withRoom(out, {0.5, 0.5, 0.9}, 0.45f, 0.3);
}

Mono rankUp() {
    Rng rng(830);
    Mono out;
    // A short rising fanfare, C E G to a bright C with a glockenspiel run above.
    const int run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) place(out, brass({midiToHz(run[i]), 0.09, 0.7f}, rng), i * 0.09);
    for (int m : {72, 76, 79, 84})
        place(out, brass({midiToHz(m), 0.6, m == 84 ? 0.95f : 0.55f}, rng), 0.27);
    const int sparkle[] = {91, 96, 100, 103};
    for (int i = 0; i < 4; ++i)
        place(out, chime(midiToHz(sparkle[i]), 0.45f, 0.25, rng), 0.27 + i * 0.06);
    return withRoom(out, {0.6, 0.4, 0.9}, 0.55f, 0.3);
}

Mono newBest() {
    Rng rng(840);
    Mono out;
    // A celesta flourish climbing two octaves, then a held major chord.
    const int climb[] = {72, 76, 79, 84, 88, 91, 96};
    for (int i = 0; i < 7; ++i)
        place(out, celesta({midiToHz(climb[i]), 0.12, 0.7f}, rng), i * 0.06);
    for (int m : {60, 64, 67, 72}) place(out, pad({midiToHz(m), 0.9, 0.5f}, rng), 0.42);
    place(out, chime(midiToHz(100), 0.5f, 0.4, rng), 0.42);
    return withRoom(out, {0.7, 0.4, 0.9}, 0.6f, 0.3);
}

}  // namespace synth

namespace synth {

Mono clockTick() {
    Rng rng(860);
    // A pocket watch's tick as time runs short: a short high knock with a dry metal click.
    Mono out = woodblock({2300.0, 0.035, 0.9f}, rng);
    place(out,
          noise(
              0.012, rng, Pass::High, [](double) { return 6500.0; }, 0.8,
              [](double t) { return 0.5 * strike(t, 0.0002, 0.002); }),
          0.0);
    return withRoom(out, {0.2, 0.5, 0.5}, 0.25f, 0.05);
}

Mono achievementChime() {
    Rng rng(850);
    Mono out;
    // Two bright bell strikes a fifth apart, then a soft shimmer of glockenspiel above.
    place(out, chime(midiToHz(79), 0.8f, 0.5, rng), 0.0);
    place(out, chime(midiToHz(86), 0.9f, 0.7, rng), 0.12);
    for (int m : {67, 74, 79}) place(out, pad({midiToHz(m), 0.6, 0.35f}, rng), 0.12);
    const int shimmer[] = {91, 95, 98, 103};
    for (int i = 0; i < 4; ++i) place(out, chime(midiToHz(shimmer[i]), 0.3f, 0.2, rng), 0.22 + i * 0.05);
    return withRoom(out, {0.6, 0.4, 0.9}, 0.5f, 0.3);
}

}  // namespace synth

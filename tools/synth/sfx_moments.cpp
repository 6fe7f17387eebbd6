// The big moments: an order cleared, the game lost, and the blooper of a lost life.
#include <cmath>

#include "drums.hpp"
#include "envelope.hpp"
#include "instruments.hpp"
#include "sfx.hpp"
#include "sfx_kit.hpp"

namespace synth {
namespace {

// Renders one note from its own time zero and mixes it into `out` at `at` seconds. `gate` is only
// how long the key is held: the rendered buffer carries the release tail too, so notes may overlap
// and `place` lengthens `out` to fit.
void note(Mono& out, const Instrument& inst, Rng& rng, int midi, double at, double gate,
          float vel) {
    place(out, inst({midiToHz(midi), gate, vel}, rng), at);
}

}  // namespace

Mono orderCleared() {
    Rng rng(700);
    Mono out;
    const int run[] = {67, 72, 76};  // G4 C5 E5, then the top G5 held
    // Starts fall at 0, 0.1 and 0.2 s, and the 0.08 s gate leaves 0.02 s between keys so the run
    // sounds tongued. The chord then enters on the next step, 0.3 s.
    for (int i = 0; i < 3; ++i) note(out, brass, rng, run[i], i * 0.1, 0.08, 0.8f);
    // Only the top note, 79, plays at full velocity; the three below it are held back to 0.6 so
    // the melody's last note stands out.
    for (int m : {60, 64, 67, 79}) note(out, brass, rng, m, 0.3, 0.65, m == 79 ? 1.0f : 0.6f);
    const int sparkle[] = {84, 88, 91};  // C6 E6 G6
    for (int i = 0; i < 3; ++i)
        place(out, chime(midiToHz(sparkle[i]), 0.5f, 0.3, rng), 0.3 + i * 0.05);
    place(out,
          noise(
              1.2, rng, Pass::High, [](double) { return 6000.0; }, 0.7,
              [](double t) { return 0.15 * strike(t, 0.01, 0.35); }),
          0.3);
    return withRoom(out, {0.6, 0.4, 0.9}, 0.6f, 0.3);
}

Mono gameOver() {
    Rng rng(710);
    Mono out;
    // VI - V7 - i in C minor, the melody stepping down Eb D C.
    const std::vector<std::vector<int>> chords{{56, 60, 63}, {55, 59, 62, 65}, {48, 55, 60, 63}};
    const int melody[] = {75, 74, 72};
    const double at[] = {0.0, 0.5, 1.0};
    // The first two gates end 0.05 s before the next chord starts; the last holds until 1.75 s.
    const double len[] = {0.45, 0.45, 0.75};
    for (int i = 0; i < 3; ++i) {
        for (int m : chords[i]) note(out, organ, rng, m, at[i], len[i], 0.35f);
        note(out, theremin, rng, melody[i], at[i], len[i], 0.8f);
    }
    place(out, pluck({midiToHz(36), 0.7, 0.9f}, rng, 0.3, 0.4), 1.0);
    return withRoom(out, {0.65, 0.5, 0.9}, 0.6f, 0.2);
}

Mono cartoonBlooper() {
    Rng rng(720);
    double slide = 0.75;
    // Falls from 1700 Hz to 260 Hz over `slide` seconds, and the clamp holds it there afterwards.
    // The 1.6 power makes the drop start slowly: halfway, x = 0.5 gives about 0.33 of the way in
    // pitch, near 915 Hz. The 7 Hz wobble is scaled by x, so it grows from nothing to 3.5% either
    // way.
    auto pitch = [slide](double t) {
        double x = std::clamp(t / slide, 0.0, 1.0);
        double wobble = 1.0 + 0.035 * x * std::sin(kTau * 7.0 * t);
        return 1700.0 * std::pow(260.0 / 1700.0, std::pow(x, 1.6)) * wobble;
    };
    // Reaches zero at 0.82 s, inside the 0.85 s buffers, so the whistle does not end on a cut.
    auto level = ramp({{0.0, 0.0}, {0.03, 1.0}, {0.65, 0.9}, {0.82, 0.0}});
    Mono out = tone(0.85, Wave::Sine, pitch, level);
    place(out,
          tone(
              0.85, Wave::Sine, [pitch](double t) { return 2.0 * pitch(t); },
              [level](double t) { return 0.08 * level(t); }),
          0.0);
    // Breath through the whistle follows the pitch.
    place(out,
          noise(0.85, rng, Pass::Band, pitch, 6.0, [level](double t) { return 0.5 * level(t); }),
          0.0);
    // A low blip sweeping upwards, started at 0.8 s under the last of the fading whistle. It runs
    // to 1.0 s and so lengthens `out`.
    place(out,
          tone(0.2, Wave::Sine, logSweep(170.0, 330.0, 0.05),
               [](double t) { return 0.9 * strike(t, 0.002, 0.05); }),
          0.8);
    return withRoom(out, {0.3, 0.5, 0.6}, 0.3f, 0.15);
}

}  // namespace synth

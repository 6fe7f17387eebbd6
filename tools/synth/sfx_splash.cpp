// The splash sting: the shop's sign lighting up in the dark, a little eerie and sweet.
#include "envelope.hpp"
#include "instruments.hpp"
#include "sfx.hpp"
#include "sfx_kit.hpp"

namespace synth {

Mono splashSting() {
    Rng rng(900);
    Mono out;
    // A hush of glitter rising while the logo pops in.
    place(out,
          noise(1.0, rng, Pass::Band, logSweep(1800.0, 8500.0, 0.7), 2.5,
                ramp({{0.0, 0.0}, {0.45, 0.12}, {0.7, 0.05}, {1.0, 0.0}})),
          0.0);
    // Celesta up E minor with a raised seventh: sweet, with a haunted edge.
    const int climb[] = {76, 79, 83, 87};  // E5 G5 B5 D#6
    for (int i = 0; i < 4; ++i)
        place(out, celesta({midiToHz(climb[i]), 0.14, 0.55f}, rng), 0.05 + i * 0.11);
    // It lands with the logo: a soft chord below, a high chime above.
    for (int m : {52, 59, 64, 67}) place(out, pad({midiToHz(m), 0.45, 0.35f}, rng), 0.5);
    place(out, chime(midiToHz(95), 0.45f, 0.45, rng), 0.52);
    place(out, chime(midiToHz(100), 0.25f, 0.3, rng), 0.6);
    return withRoom(withEcho(out, {0.23, 0.3, 5000.0, true}, 0.25f, 0.3), {0.6, 0.5, 1.0}, 0.45f,
                    0.3);
}

}  // namespace synth

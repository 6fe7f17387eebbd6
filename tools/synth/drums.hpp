#pragma once
// Unpitched and tuned percussion, written as code. `Voice::hz` tunes where it makes sense.
#include "voice.hpp"

namespace synth {

Mono kick(const Voice& v, Rng& rng);
Mono softKick(const Voice& v, Rng& rng);
Mono snare(const Voice& v, Rng& rng);
Mono closedHat(const Voice& v, Rng& rng);
Mono openHat(const Voice& v, Rng& rng);
Mono shaker(const Voice& v, Rng& rng);
Mono woodblock(const Voice& v, Rng& rng);
Mono tom(const Voice& v, Rng& rng);
Mono clap(const Voice& v, Rng& rng);

}  // namespace synth

#pragma once
// Pitched instruments, written as code.
#include <vector>

#include "voice.hpp"

namespace synth {

// Sum of decaying sine partials with a soft mallet attack; decays are taken as given.
Mono struckBody(const Voice& v, const std::vector<Partial>& partials, double attack, Rng& rng,
                double malletNoise);

Mono celesta(const Voice& v, Rng& rng);
Mono glockenspiel(const Voice& v, Rng& rng);
Mono xylophone(const Voice& v, Rng& rng);
// Chowning-style FM bell: modulator at `ratio`, brightness fading with the ring.
Mono fmBell(const Voice& v, double ratio, double index, double decay);
// Plucked string (Karplus-Strong); `brightness` 0..1.
Mono pluck(const Voice& v, Rng& rng, double brightness, double sustain);
Mono synthBass(const Voice& v, Rng& rng);
Mono organ(const Voice& v, Rng& rng);
Mono theremin(const Voice& v, Rng& rng);
Mono squareLead(const Voice& v, Rng& rng);
Mono pad(const Voice& v, Rng& rng);
// Brassy saw with a filter swell, for fanfares.
Mono brass(const Voice& v, Rng& rng);

}  // namespace synth

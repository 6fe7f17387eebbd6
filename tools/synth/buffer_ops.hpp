#pragma once
// Small operations on rendered sample buffers.
#include <cstddef>

#include "core.hpp"

namespace synth {

float peakOf(const Mono& m);
float peakOf(const Stereo& s);

// Adds `src` into `dst` from `offset` on, growing `dst` as needed.
void mixInto(Mono& dst, const Mono& src, std::size_t offset, float gain = 1.0f);

// Scales so the highest peak lands on `db` dBFS; silence stays silence.
void normalise(Mono& m, double db);
void normalise(Stereo& s, double db);

// Short ramps at both ends so a clip never starts or stops with a click.
void fadeEdges(Mono& m, double inSeconds, double outSeconds);

// Drops the quiet end once the level stays under `db` dBFS relative to the peak.
void trimTail(Mono& m, double db);

void reverse(Mono& m);

// Rounds off peaks above `knee` (0..1 of full scale) so the loud hits sit in the mix.
void softLimit(Stereo& s, float knee);

// Removes any constant offset with a gentle highpass (about 20 Hz).
void removeDc(Mono& m);

}  // namespace synth

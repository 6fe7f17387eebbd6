#pragma once
// Building blocks shared by the effect recipes.
#include <functional>

#include "core.hpp"
#include "filter.hpp"
#include "oscillator.hpp"
#include "rng.hpp"
#include "space.hpp"

namespace synth {

using Curve = std::function<double(double)>;  // value over time in seconds

enum class Pass { Low, Band, High };

// An oscillator whose pitch and level follow curves.
Mono tone(double seconds, Wave wave, const Curve& hz, const Curve& level);

// White noise through a swept filter.
Mono noise(double seconds, Rng& rng, Pass pass, const Curve& hz, double q, const Curve& level);

// Adds `src` at `atSeconds`, growing `dst` as needed.
void place(Mono& dst, const Mono& src, double atSeconds, float gain = 1.0f);

// Appends room or echo tail and mixes it in.
Mono withRoom(Mono dry, const RoomSettings& room, float wet, double tailSeconds);
Mono withEcho(Mono dry, const EchoSettings& settings, float wet, double tailSeconds);

Curve fixed(double v);
// Exponential sweep from `from` to `to` over `seconds`, then held.
Curve logSweep(double from, double to, double seconds);

// A short glockenspiel-like ping whose ring lasts about `decay` seconds per e-fold.
Mono chime(double hz, float velocity, double decay, Rng& rng);

// Linear interpolation between breakpoints (time, value), held flat outside.
Curve ramp(std::vector<std::pair<double, double>> points);

}  // namespace synth

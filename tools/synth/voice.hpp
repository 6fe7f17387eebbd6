#pragma once
// What an instrument is asked to play, and what an instrument is.
#include <functional>

#include "core.hpp"
#include "rng.hpp"

namespace synth {

struct Voice {
    double hz = 440.0;
    double gate = 0.25;  // seconds the key is held
    float velocity = 1.0f;
};

// Renders one note from its start, release tail included.
using Instrument = std::function<Mono(const Voice&, Rng&)>;

// One sine partial of a struck body: frequency ratio, level, decay time constant.
struct Partial {
    double ratio;
    double level;
    double decay;
};

}  // namespace synth

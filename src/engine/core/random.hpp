#pragma once
// The one global random generator. Seed it and a whole game replays exactly.
#include <cstdint>

namespace engine::random {

void seed(std::uint64_t s);
// A value in [0, 1], both ends included.
float value();
// A float in [a, b], both ends included.
float range(float a, float b);
// An integer in [a, b); a when a >= b.
int range(int a, int b);

}  // namespace engine::random

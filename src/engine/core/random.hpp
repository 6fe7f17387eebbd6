#pragma once
// The one global random generator. Seed it and a whole game replays exactly.
#include <cstdint>
#include <span>

namespace engine::random {

void seed(std::uint64_t s);
// Where the generator is: the seed it was given and the numbers drawn since. Restoring a
// position puts it back exactly there (a replayed game starts where its recording did).
struct Position {
    std::uint64_t seed = 0;
    std::uint64_t draws = 0;
};
Position position();
void restore(std::uint64_t seed, std::uint64_t draws);
// A value in [0, 1], both ends included.
float value();
// A float in [a, b], both ends included.
float range(float a, float b);
// An integer in [a, b); a when a >= b.
int range(int a, int b);
// An index drawn by weight (one draw); an infinite weight wins without a draw; zero,
// negative and NaN weights are never drawn; -1 for no weights or none drawn.
std::int32_t weightedIndex(std::span<const float> weights);

}  // namespace engine::random

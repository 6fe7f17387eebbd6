#include "engine/core/random.hpp"

#include <random>

namespace engine::random {
namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 g{0x5eedb1e55ull};
    return g;
}
}  // namespace

void seed(std::uint64_t s) { generator().seed(s); }

float value() {
    // 2^24 + 1 evenly spaced steps, so both 0 and 1 can come out.
    constexpr std::uint64_t steps = (1ull << 24);
    std::uniform_int_distribution<std::uint64_t> d(0, steps);
    return static_cast<float>(static_cast<double>(d(generator())) / static_cast<double>(steps));
}

float range(float a, float b) { return a + (b - a) * value(); }

int range(int a, int b) {
    if (a >= b) return a;
    std::uniform_int_distribution<long long> d(a, static_cast<long long>(b) - 1);
    return static_cast<int>(d(generator()));
}

}  // namespace engine::random

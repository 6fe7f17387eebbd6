#include "engine/core/random.hpp"

#include <cmath>
#include <random>

namespace engine::random {
namespace {
constexpr std::uint64_t kFirstSeed = 0x5eedb1e55ull;

struct Generator {
    std::mt19937_64 engine{kFirstSeed};
    Position at{kFirstSeed, 0};
    std::uint64_t operator()() {
        ++at.draws;
        return engine();
    }
};

// One per process: the game's single generator, drawn from in a fixed order by every pick
// of a game, the class-wide helpers included (seed it and a game replays exactly).
Generator& generator() {
    static Generator g;
    return g;
}

// A whole number in [0, n), n > 0, by Lemire's multiply-and-reject on 64-bit draws. Our own
// mapping rather than std::uniform_int_distribution, whose algorithm each standard library
// picks for itself: this way a seed replays the same game on the desktop and in the browser.
// (It is the mapping GCC's library uses for this generator, so desktop runs are unchanged.)
std::uint64_t below(std::uint64_t n) {
    auto& g = generator();
    unsigned __int128 product = static_cast<unsigned __int128>(g()) * n;
    auto low = static_cast<std::uint64_t>(product);
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(g()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

}  // namespace

void seed(std::uint64_t s) {
    generator().engine.seed(s);
    generator().at = {s, 0};
}

Position position() { return generator().at; }

void restore(std::uint64_t s, std::uint64_t draws) {
    seed(s);
    generator().engine.discard(draws);
    generator().at.draws = draws;
}

float value() {
    // 2^24 + 1 evenly spaced steps, so both 0 and 1 can come out.
    constexpr std::uint64_t steps = (1ull << 24);
    return static_cast<float>(static_cast<double>(below(steps + 1)) / static_cast<double>(steps));
}

float range(float a, float b) { return a + (b - a) * value(); }

int range(int a, int b) {
    if (a >= b) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<long long>(b) - a);
    return static_cast<int>(a + static_cast<long long>(below(span)));
}

std::int32_t weightedIndex(std::span<const float> weights) {
    if (weights.empty()) return -1;
    float total = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // An infinite weight wins outright, without a draw.
        if (std::isinf(weights[i]) && weights[i] > 0) return static_cast<std::int32_t>(i);
        total += weights[i];
    }
    const float r = value();
    float share = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float w = weights[i];
        if (std::isnan(w) || !(w > 0)) continue;
        share += w / total;
        if (share >= r) return static_cast<std::int32_t>(i);
    }
    return -1;
}

}  // namespace engine::random

#pragma once
// Own generator so every render is the same on every machine and library version.
#include <cstdint>

namespace synth {

class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // splitmix64: tiny, fast and well mixed.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    // White noise sample in [-1, 1).
    float bipolar() { return static_cast<float>(uniform() * 2.0 - 1.0); }

  private:
    std::uint64_t state_;
};

}  // namespace synth

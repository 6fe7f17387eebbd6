#pragma once
// Chi-square goodness of fit for distribution tests with a fixed seed.
#include <cmath>
#include <cstddef>
#include <vector>

namespace test_support {

// Sum of (observed - expected)^2 / expected, expected = total * share.
inline double chiSquare(const std::vector<int>& observed, const std::vector<double>& shares) {
    double total = 0;
    for (int o : observed) total += o;
    double stat = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double expected = total * shares[i];
        const double diff = observed[i] - expected;
        stat += diff * diff / expected;
    }
    return stat;
}

// Upper 0.1 % point of the chi-square law (Wilson-Hilferty), so a fair source fails 1 in 1000.
inline double chiSquareLimit(int degreesOfFreedom) {
    const double k = degreesOfFreedom;
    const double z = 3.09;
    const double t = 1.0 - 2.0 / (9.0 * k) + z * std::sqrt(2.0 / (9.0 * k));
    return k * t * t * t;
}

inline std::vector<double> uniformShares(std::size_t n) {
    return std::vector<double>(n, 1.0 / n);
}

}  // namespace test_support

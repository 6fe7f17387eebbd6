#include "engine/app/fixed_step.hpp"

#include <algorithm>

namespace engine {

int FixedStep::stepsFor(double seconds) {
    // A clock that went back, or a NaN, adds nothing.
    if (!(seconds > 0)) return 0;
    banked_ += seconds;
    const double whole = banked_ / step_;
    // A hair under one step is one step: real frame times jitter around the display's period.
    const int steps = static_cast<int>(whole + 1e-3);
    if (steps > kMaxCatchUp) {
        banked_ = 0;
        return kMaxCatchUp;
    }
    banked_ = std::max(0.0, banked_ - steps * static_cast<double>(step_));
    return steps;
}

}  // namespace engine

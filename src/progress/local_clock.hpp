#pragma once
// The source of "now" for saved times; tests fix it so files come out byte for byte.
#include <chrono>
#include <functional>

#include "progress/date_time.hpp"

namespace localClock {

using Source = std::function<std::chrono::system_clock::time_point()>;

// The current local time of the clock's source.
DateTime now();
// Replaces the source; an empty one restores the system clock.
void set(Source source);

}  // namespace localClock

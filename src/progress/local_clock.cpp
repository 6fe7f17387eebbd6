#include "progress/local_clock.hpp"

namespace localClock {
namespace {

// One per process, like the class-wide save and record it stamps.
Source& source() {
    static Source s;
    return s;
}

}  // namespace

DateTime now() {
    const auto& s = source();
    return DateTime::localFrom(s ? s() : std::chrono::system_clock::now());
}

void set(Source s) {
    source() = std::move(s);
}

}  // namespace localClock

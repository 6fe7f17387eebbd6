#include "progress/local_clock.hpp"

namespace localClock {
namespace {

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

#include "feel/motion.hpp"

namespace feel {
namespace {
std::function<bool()>& source() {
    static std::function<bool()> s;
    return s;
}
}  // namespace

bool reduceMotion() {
    return source() && source()();
}

void setReduceMotionSource(std::function<bool()> s) {
    source() = std::move(s);
}

}  // namespace feel

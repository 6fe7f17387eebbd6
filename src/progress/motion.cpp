#include "progress/motion.hpp"

#include "progress/settings.hpp"

namespace feel {

bool reduceMotion() {
    return Settings::reduceMotion();
}

bool vibrationOn() {
    return Settings::vibration();
}

}  // namespace feel

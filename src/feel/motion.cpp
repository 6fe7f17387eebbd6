/*
 * Asks Settings on each call and caches nothing, so changes show at once.
 */
#include "feel/motion.hpp"

#include "shell/settings.hpp"

namespace feel {

bool reduceMotion() {
    return Settings::reduceMotion();
}

bool vibrationOn() {
    return Settings::vibration();
}

}  // namespace feel

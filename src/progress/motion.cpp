/*
 * Answers the effects' questions from the world's settings, looked up afresh on each call.
 */
#include "progress/motion.hpp"

#include "progress/settings.hpp"

namespace feel {

bool reduceMotion(engine::World& world) {
    return Settings::of(world).reduceMotion();
}

bool vibrationOn(engine::World& world) {
    return Settings::of(world).vibration();
}

}  // namespace feel

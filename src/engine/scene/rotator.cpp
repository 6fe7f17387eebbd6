/*
 * Adds degreesPerSecond times dt to the local z angle, unwrapped: 90 at dt 0.5 adds 45.
 */
#include "engine/scene/rotator.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

void Rotator::update(float dt) { object().localRotation.z += degreesPerSecond * dt; }

BREW_COMPONENT(Rotator, "Rotator") { type.field("degreesPerSecond", &Rotator::degreesPerSecond); }

}  // namespace engine

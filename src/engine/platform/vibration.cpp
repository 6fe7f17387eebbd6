/*
 * Looks up a world's motor, making a plain Vibration, which ignores pulses, when it holds none.
 */
#include "engine/platform/vibration.hpp"

#include "engine/platform/facility.hpp"

namespace engine {

Vibration& vibration(World& world) {
    return heldFacility<Vibration>(world, [] { return std::make_unique<Vibration>(); });
}

void setVibration(World& world, std::unique_ptr<Vibration> v) { giveFacility(world, std::move(v)); }

}  // namespace engine

#pragma once
// A physics body for the zones of its object. Static and kinematic bodies follow the
// object; a dynamic body moves it (gravity, impulses). Velocities and impulses are in
// metres (see Physics2D::kPixelsPerMetre), masses in kilograms.
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };
BREW_ENUM_NAMES(BodyType, "Static", "Kinematic", "Dynamic")

class Body2D : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    bool fixedRotation = false;

    // Applied at the next physics step (a body made this frame gets it too).
    void applyImpulse(Vec2 impulse) { pendingImpulse_ = pendingImpulse_ + impulse; }
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v, velocitySet_ = true; }

private:
    friend class Physics2D;
    Vec2 pendingImpulse_;
    Vec2 velocity_;
    bool velocitySet_ = false;
};

}  // namespace engine

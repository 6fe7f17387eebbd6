#pragma once
// The 2D physics of a world: bodies and zones on Box2D, stepped after component updates;
// trigger enter/exit events go out on the frame loop right after the step.
#include "engine/scene/world.hpp"

#include <memory>

namespace engine {

class Physics2D : public Subsystem {
public:
    static constexpr float kPixelsPerMetre = 100.0f;
    static constexpr float kStep = 1.0f / 60.0f;

    Physics2D();
    ~Physics2D() override;

    void afterUpdate(World& world, float dt) override;
    void objectDestroyed(SceneObject& obj) override;
    void componentAttached(Component& c) override;

    Vec2 gravity() const;  // metres per second squared
    void setGravity(Vec2 g);
    // How many bodies exist (tests check that destroyed objects took theirs along).
    std::size_t bodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

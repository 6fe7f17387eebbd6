#pragma once
// Delivers presses to the topmost element with a hit area, and actions to buttons.
#include "engine/scene/handle.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class HitArea;

class UiSystem : public Subsystem {
public:
    void beforeUpdate(World& world, float dt) override;

    // The topmost hit area at a point of the screen, or null.
    static HitArea* hitTest(const World& world, Vec2 p);

private:
    Ref<SceneObject> pressed_;
};

}  // namespace engine

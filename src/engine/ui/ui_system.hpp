#pragma once
// Delivers presses to the topmost element with a hit area, and actions to buttons.
#include "engine/scene/handle.hpp"
#include "engine/scene/world.hpp"

#include <string>

namespace engine {

class HitArea;

class UiSystem : public Subsystem {
public:
    void beforeUpdate(World& world, float dt) override;

    // The topmost hit area at a point of the screen, or null.
    static HitArea* hitTest(const World& world, Vec2 p);

    // What presses hit so far, for tools that watch the game from outside (the browser test).
    int pressesDelivered() const { return delivered_; }
    const std::string& lastPressedPath() const { return lastPressedPath_; }

private:
    Ref<SceneObject> pressed_;
    int delivered_ = 0;
    std::string lastPressedPath_;
};

}  // namespace engine

#pragma once
// Delivers presses to the topmost element with a hit area, and actions to buttons.
#include "engine/scene/handle.hpp"
#include "engine/ui/focus.hpp"
#include "engine/scene/world.hpp"

#include <array>
#include <string>
#include <vector>

namespace engine {

class HitArea;

class UiSystem : public Subsystem {
public:
    void beforeUpdate(World& world, float dt) override;
    void componentAttached(Component& c) override;

    // The topmost hit area at a point of the screen, or null.
    static HitArea* hitTest(const World& world, Vec2 p);
    // The controls the keyboard focus can go to now, in reading order.
    static std::vector<HitArea*> focusable(const World& world);

    // What presses hit so far, for tools that watch the game from outside (the browser test).
    int pressesDelivered() const { return delivered_; }
    const std::string& lastPressedPath() const { return lastPressedPath_; }
    // Whether a button took this frame's press of the action (game code then leaves it be:
    // the back key that closes a view is no first press of the quit window).
    bool actionTaken(Action a) const { return taken_[static_cast<int>(a)]; }
    // The keyboard and gamepad focus.
    const Focus& focus() const { return focus_; }

private:
    // The topmost (last drawn) visible, enabled hit area for which `wanted` holds.
    template <class F>
    HitArea* topmost(F&& wanted);

    // Every hit area attached so far (gone ones are dropped as presses come), so a press
    // looks at a few dozen areas instead of walking the whole drawing order.
    std::vector<Ref<HitArea>> areas_;
    Focus::Taken taken_{};
    Focus focus_;
    Ref<SceneObject> pressed_;
    int delivered_ = 0;
    std::string lastPressedPath_;
};

}  // namespace engine

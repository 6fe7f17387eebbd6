#pragma once
// Where an object takes presses. The topmost active, visible object with a hit area under
// the pointer gets onPointerDown on all its components (and onPointerUp on release).
#include "engine/core/math.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"

#include <functional>
#include <vector>

namespace engine {

class View;

class HitArea : public Component {
public:
    // The area in local units around the object's position; (0, 0) takes the object's
    // RectTransform, Image or Label rectangle.
    Vec2 size;
    Vec2 offset;

    Bounds2 localArea() const;
    bool containsWorld(Vec2 p) const;
};

// A hit area that does something when pressed, or when its keyboard/gamepad action goes down.
// An Animator on the same object gets the trigger "Pressed" with every click.
class Button : public HitArea {
public:
    std::function<void()> onClick;
    // Also answers to this action (Action::Count: none) while it is the topmost such button.
    Action action = Action::Count;
    bool interactable = true;
    // Menu views it opens and closes when clicked (wired in scene data).
    std::vector<Ref<View>> opens;
    std::vector<Ref<View>> closes;

    void click();
    void onPointerDown() override;
    int clicks() const { return clicks_; }

private:
    int clicks_ = 0;
};

}  // namespace engine

#pragma once
// Wires a scene button to calls on other objects ("onClick": [{"target": …, "call": …}]),
// the way the menu's play, quit and option buttons are bound in the scene.
#include "engine/scene/component.hpp"
#include "shell/scene_event.hpp"

class ButtonEvent : public engine::Component {
  public:
    SceneEvent onClick;
    void awake() override;
};

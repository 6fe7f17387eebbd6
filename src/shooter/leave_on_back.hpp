#pragma once
// The practice scene's way out: the back key (Escape, a gamepad's B, a phone's back) goes to
// the main menu; without it the scene could only be left by closing the window.
#include <string>

#include "engine/scene/component.hpp"

class LeaveOnBack : public engine::Component {
  public:
    std::string scene = "Main Menu";

    void update(float dt) override;
};

#pragma once
// Binds a scene button to one of the game's controls by name, so the scene file can wire
// the take control, the pause toggle and the share control.
#include <string>

#include "engine/scene/component.hpp"

class GameButton : public engine::Component {
  public:
    // "TakeIngredientOnSelector", "ShowPause", "Share", "PlayAgain", "Restart" or "QuitToMenu".
    std::string call;

    void awake() override;

  private:
    void invoke();
};

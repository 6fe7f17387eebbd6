#pragma once
// The game's controls on keyboard and gamepad. Key and button codes are SDL's.
#include "engine/input/input.hpp"

#include <vector>

namespace engine {

// Space: take and confirm; Enter: confirm; P: pause; Escape, Android back: back, which
// in the game is also the pause toggle (a menu's back press when no pause button is up).
std::vector<Action> actionsForKey(int keycode);
// A: take and confirm; B: back and pause; Start: pause.
std::vector<Action> actionsForPadButton(int button);

}  // namespace engine

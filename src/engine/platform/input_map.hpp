#pragma once
// The game's controls on keyboard and gamepad. Key and button codes are SDL's.
#include "engine/input/input.hpp"

#include <vector>

namespace engine {

// Space: take; Enter: confirm; P: pause; Escape, Android back: back.
std::vector<Action> actionsForKey(int keycode);
// A: take and confirm; B: back; Start: pause.
std::vector<Action> actionsForPadButton(int button);

}  // namespace engine

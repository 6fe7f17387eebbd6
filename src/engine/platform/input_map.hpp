#pragma once
// The game's controls on keyboard and gamepad. Key and button codes are SDL's.
#include "engine/input/input.hpp"

#include <vector>

namespace engine {

// Space: take and confirm; Enter: confirm; P: pause; Escape, Android back: back, which
// in the game is also the pause toggle (a menu's back press when no pause button is up).
// Tab (Shift+Tab) and the arrows move the focus.
std::vector<Action> actionsForKey(int keycode, bool shift = false);
// A: take and confirm; B: back and pause; Start: pause; the d-pad moves the focus, the
// shoulder buttons go to the next and previous control.
std::vector<Action> actionsForPadButton(int button);

// A gamepad's stick as the d-pad: a direction goes down when the stick is pushed well
// over (past half way) and up when it comes back near the middle, so a stick resting
// slightly off centre neither moves the focus nor flickers.
class StickDirections {
public:
    struct Change {
        Action action;
        bool down;
        bool operator==(const Change&) const = default;
    };
    // An axis moved (SDL's axis number, value from -32768 to 32767): the directions that
    // went down or up.
    std::vector<Change> move(int axis, int value);

private:
    int held_[2] = {0, 0};  // per axis (x, y): -1, 0 or 1
};

}  // namespace engine

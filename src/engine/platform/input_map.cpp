/*
 * Turns raw SDL key, pad button and stick values into the game's actions. The key and button
 * lookups keep no state and give an empty list for a code they don't know; whether it went down or
 * up is left to the caller. A stick reports positions rather than presses, so StickDirections
 * remembers the direction held on each axis and returns just the changes.
 */
#include "engine/platform/input_map.hpp"

#include <SDL.h>

namespace engine {

std::vector<Action> actionsForKey(int key, bool shift) {
    switch (key) {
        case SDLK_SPACE: return {Action::Take, Action::Confirm};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return {Action::Confirm};
        case SDLK_p: return {Action::Pause};
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return {Action::Back, Action::Pause};
        case SDLK_TAB: return {shift ? Action::Previous : Action::Next};
        case SDLK_UP: return {Action::Up};
        case SDLK_DOWN: return {Action::Down};
        case SDLK_LEFT: return {Action::Left};
        case SDLK_RIGHT: return {Action::Right};
        default: return {};
    }
}

std::vector<Action> actionsForPadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return {Action::Take, Action::Confirm};
        case SDL_CONTROLLER_BUTTON_B: return {Action::Back, Action::Pause};
        case SDL_CONTROLLER_BUTTON_START: return {Action::Pause};
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return {Action::Up};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return {Action::Down};
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return {Action::Left};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return {Action::Right};
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return {Action::Next};
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return {Action::Previous};
        default: return {};
    }
}

std::vector<StickDirections::Change> StickDirections::move(int axis, int value) {
    constexpr int kPushed = 16384, kCentred = 8000;
    // Only the left stick counts, x in slot 0 and y in slot 1; another axis gives no changes.
    int which = axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : axis == SDL_CONTROLLER_AXIS_LEFTY ? 1 : -1;
    if (which < 0) return {};
    // Values between the two thresholds keep the held direction: 17000 gives 1, falling to 12000
    // stays 1, and 7000 gives 0.
    int now = held_[which];
    if (value >= kPushed) now = 1;
    else if (value <= -kPushed) now = -1;
    else if (value > -kCentred && value < kCentred) now = 0;
    if (now == held_[which]) return {};
    // SDL's y axis grows downwards.
    auto direction = [which](int sign) {
        if (which == 0) return sign > 0 ? Action::Right : Action::Left;
        return sign > 0 ? Action::Down : Action::Up;
    };
    std::vector<Change> changes;
    // The release goes before the press: x jumping from 20000 to -20000 gives Right up, then Left
    // down.
    if (held_[which] != 0) changes.push_back({direction(held_[which]), false});
    if (now != 0) changes.push_back({direction(now), true});
    held_[which] = now;
    return changes;
}

}  // namespace engine

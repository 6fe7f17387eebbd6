#include "engine/platform/input_map.hpp"

#include <SDL.h>

namespace engine {

std::vector<Action> actionsForKey(int key) {
    switch (key) {
        case SDLK_SPACE: return {Action::Take, Action::Confirm};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return {Action::Confirm};
        case SDLK_p: return {Action::Pause};
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return {Action::Back, Action::Pause};
        default: return {};
    }
}

std::vector<Action> actionsForPadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return {Action::Take, Action::Confirm};
        case SDL_CONTROLLER_BUTTON_B: return {Action::Back, Action::Pause};
        case SDL_CONTROLLER_BUTTON_START: return {Action::Pause};
        default: return {};
    }
}

}  // namespace engine

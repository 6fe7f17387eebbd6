#include "engine/platform/display.hpp"

namespace engine::display {
namespace {

struct State {
    bool fullScreen = false;
    std::function<void(bool)> apply;
    std::function<void(bool)> listener;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool fullScreen() { return state().fullScreen; }

void setFullScreen(bool on) {
    State& s = state();
    s.fullScreen = on;
    if (s.apply) s.apply(on);
    if (s.listener) s.listener(on);
}

void toggleFullScreen() { setFullScreen(!fullScreen()); }

void setApplier(std::function<void(bool)> apply) {
    state().apply = std::move(apply);
    if (state().apply) state().apply(state().fullScreen);
}

void setListener(std::function<void(bool)> listener) { state().listener = std::move(listener); }

}  // namespace engine::display

/*
 * Keeps the run's flags and speed in one function-local static, built on first use, so callers
 * throughout the process share the same state.
 */
#include "engine/core/run_control.hpp"

#include <algorithm>

namespace engine::runControl {
namespace {

struct State {
    bool quit = false;
    bool failed = false;
    int speed = 1;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void requestQuit() { state().quit = true; }
bool quitRequested() { return state().quit; }
void reportFailure() { state().failed = true; }
bool failed() { return state().failed; }
// Zero or a negative count becomes 1.
void setSpeed(int stepsPerStep) { state().speed = std::max(1, stepsPerStep); }
int speed() { return state().speed; }
void reset() { state() = State{}; }

}  // namespace engine::runControl

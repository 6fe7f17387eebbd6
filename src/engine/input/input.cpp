/*
 * Queues pushed events and, once a frame, applies them in order to the pointer and action state.
 * Downs, ups and focus flags last one frame, while held state and pointer position carry over to
 * the next.
 */
#include "engine/input/input.hpp"

namespace engine {

void Input::pushPointerDown(Vec2 p) { queued_.push_back({Event::Down, p}); }
void Input::pushPointerUp(Vec2 p) { queued_.push_back({Event::Up, p}); }
void Input::pushPointerMove(Vec2 p) { queued_.push_back({Event::Move, p}); }
void Input::pushAction(Action a, bool down) {
    queued_.push_back({down ? Event::ActionDown : Event::ActionUp, {}, a});
}
void Input::pushFocusLost() { queued_.push_back({Event::FocusLost, {}}); }
void Input::pushBackgrounded() { queued_.push_back({Event::Backgrounded, {}}); }

void Input::forgetHeldKeys() {
    for (auto& s : actions_) {
        s.heldFromBefore = s.held;
        s.held = s.down = false;
    }
}

void Input::beginFrame() {
    downs_.clear();
    upCount_ = 0;
    focusLost_ = false;
    backgrounded_ = false;
    for (auto& s : actions_) s.down = s.up = false;
    // Runs before the loop, so the events it leaves in the queue are the ones applied.
    if (tap_) tap_(queued_);
    for (const Event& e : queued_) {
        switch (e.kind) {
            case Event::Down:
                downs_.push_back(e.position);
                position_ = e.position;
                held_ = true;
                break;
            case Event::Up:
                position_ = e.position;
                held_ = false;
                ++upCount_;
                break;
            case Event::Move: position_ = e.position; break;
            case Event::Backgrounded:
                backgrounded_ = true;
                [[fallthrough]];
            case Event::FocusLost:
                // Held state ends here without an up being reported for the pointer or the
                // actions.
                focusLost_ = true;
                // Keys let go in another window never come back to this one.
                for (auto& a : actions_) a.held = false;
                held_ = false;
                break;
            case Event::ActionDown: {
                auto& s = actions_[static_cast<int>(e.action)];
                // A repeated ActionDown for a held key gives no second down. A press and release
                // within one frame leave down and up both set, with held false.
                if (!s.held) s.down = true;
                s.held = true;
                s.heldFromBefore = false;
                break;
            }
            case Event::ActionUp: {
                auto& s = actions_[static_cast<int>(e.action)];
                // A key marked by forgetHeldKeys lets go silently; the mark is then cleared, so
                // its next press and release count normally.
                s.up = !s.heldFromBefore;
                s.held = s.heldFromBefore = false;
                break;
            }
        }
    }
    queued_.clear();
}

}  // namespace engine

#pragma once
// Input of one frame: pointer (mouse or touch) and the game's own actions. Backends and
// tests push events; the frame loop turns them into this frame's state.
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The game's controls, whatever device they come from. Next to Right move the focus
// through a screen's controls (keys and gamepad); replays store the number, so new ones
// go at the end.
enum class Action { Take, Pause, Confirm, Back, Next, Previous, Up, Down, Left, Right, Count };
BREW_ENUM_NAMES(Action, "Take", "Pause", "Confirm", "Back", "Next", "Previous", "Up", "Down", "Left", "Right")
inline bool movesFocus(Action a) { return a >= Action::Next && a < Action::Count; }

// One input as the frame loop takes it in (a replay keeps these).
struct InputEvent {
    enum Kind : std::uint8_t { Down, Up, Move, ActionDown, ActionUp, FocusLost, Backgrounded } kind = Down;
    Vec2 position;  // pointer kinds
    Action action = Action::Count;  // action kinds
};

class Input {
public:
    // Positions are in the 1080x1920 logical screen, y up, origin bottom-left.
    void pushPointerDown(Vec2 p);
    void pushPointerUp(Vec2 p);
    void pushPointerMove(Vec2 p);
    void pushAction(Action a, bool down);
    // The window lost the player's attention (focus gone, minimised).
    void pushFocusLost();
    // The app went to the background, where the platform may end it without a word (a
    // hidden browser page): focus is lost too.
    void pushBackgrounded();

    // Moves everything pushed since the last frame into this frame's state.
    void beginFrame();
    // Sees (and may rewrite) the events a frame takes in, before they take effect: a
    // recording keeps them, a playback puts its own in their place. Called every frame.
    using Tap = std::function<void(std::vector<InputEvent>&)>;
    void setTap(Tap tap) { tap_ = std::move(tap); }
    // A new screen: keys held now were pressed on the one before, so here they count as up
    // until they are released and pressed again (a held Back must not arm the next screen).
    void forgetHeldKeys();

    bool pointerDown() const { return !downs_.empty(); }
    bool pointerUp() const { return upCount_ > 0; }
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }
    // Every press of this frame, in order (a fast double tap gives two).
    const std::vector<Vec2>& presses() const { return downs_; }

    bool actionDown(Action a) const { return state(a).down; }
    bool actionUp(Action a) const { return state(a).up; }
    bool actionHeld(Action a) const { return state(a).held; }
    // Whether the window lost focus or was minimised since the last frame.
    bool focusLost() const { return focusLost_; }
    // Whether the app was sent to the background since the last frame.
    bool backgrounded() const { return backgrounded_; }

private:
    struct ActionState {
        bool held = false, down = false, up = false;
        bool heldFromBefore = false;  // down on an earlier screen; its release is no event here
    };
    using Event = InputEvent;
    const ActionState& state(Action a) const { return actions_[static_cast<int>(a)]; }

    std::vector<Event> queued_;
    Tap tap_;
    std::vector<Vec2> downs_;
    int upCount_ = 0;
    bool held_ = false;
    bool focusLost_ = false;
    bool backgrounded_ = false;
    Vec2 position_;
    std::array<ActionState, static_cast<int>(Action::Count)> actions_{};
};

}  // namespace engine

#pragma once
// The first game's hint: what to tap, what the take control and the selector zone do, and
// what the buff icons mean. Shown once; dismissing it clears the progress record's flag
// and saves it.
#include "engine/async/promise.hpp"

namespace first_run_hint {

inline constexpr const char* POPUP = "How To Play";

// Shows the hint when the player has not dismissed it yet; resolves when it is dismissed,
// at once when it is not due (or its design is missing).
engine::Promise showIfDue();

// Held back for a game every player must play alike (the daily game): the hint then waits
// for the player's next ordinary game.
void holdBack(bool held);
bool heldBack();

}  // namespace first_run_hint

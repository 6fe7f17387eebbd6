#pragma once
// A person's first game opens with a welcome card in the first order's sequence, before its
// clock starts. "Show me" makes that order a guided one: no clock, a wrong ingredient costs
// nothing, and a guide points the way (the recipe and prompts are assets/tutorial/lesson.json);
// the game's clock starts with the next order. The card's close control ("I know how", also
// Escape, and what the computer player presses) skips it, and the game goes on exactly as it
// would for a player who knows the game. Either way the first run is over and saved: at the
// skip, or once the guided order is done.
#include "engine/async/promise.hpp"

class GameManager;

namespace tutorial {

// The welcome card's design (Prefabs/Popups/<name>) and its guiding button in it.
inline constexpr const char* WELCOME = "How To Play";
inline constexpr const char* SHOW_ME = "Panel/Show Me";

// Whether this game opens with the welcome card: the player has not had it yet, and the
// game is not one every player must play alike.
bool due();

// Shows the card when due; resolves when it has gone (at once when not due or its design is
// missing). Chosen "Show me", the current order is guided from then on.
engine::Promise offerIfDue(GameManager& gm);

// The first run is over: the progress record's flag is cleared and saved.
void markSeen();

// Held back for a game every player must play alike (the daily game): the welcome waits
// for the player's next ordinary game.
void holdBack(bool held);
bool heldBack();

}  // namespace tutorial

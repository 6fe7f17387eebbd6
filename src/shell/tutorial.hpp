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

// Shows the card when due (firstRun::due); resolves when it has gone (at once when not due or its design is
// missing). Chosen "Show me", the current order is guided from then on.
engine::Promise offerIfDue(GameManager& gm);


}  // namespace tutorial

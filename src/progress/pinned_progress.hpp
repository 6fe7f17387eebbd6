#pragma once
// A game played back from a replay plays on the progress the replay recorded: while it is
// pinned in a world, loading there gives a copy of it and saving writes nothing, so the
// player's own save is neither read nor touched. The pin goes with its world.
#include "progress/progress_format.hpp"

namespace engine {
class World;
}

namespace pinnedProgress {

void pin(engine::World& world, const ProgressFields& fields);
void unpin(engine::World& world);
// The progress pinned in that world, or null.
const ProgressFields* pinned(const engine::World& world);
// The same for the world the game runs in (none: null). For the save alone: it is class-wide
// and is handed no world, so it asks the running one.
const ProgressFields* pinnedNow();

}  // namespace pinnedProgress

#pragma once
// A game played back from a replay plays on the progress the replay recorded: while it is
// pinned, loading gives a copy of it and saving writes nothing, so the player's own save is
// neither read nor touched.
#include "shell/progress_format.hpp"

namespace pinnedProgress {

void pin(const ProgressFields& fields);
void unpin();
// The pinned progress, or null.
const ProgressFields* pinned();

}  // namespace pinnedProgress

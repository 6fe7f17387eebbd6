/*
 * Starts progress over by assigning a default-constructed object over the old one.
 */
#include "shell/runtime_game_progress.hpp"

namespace brewmire {

void RuntimeGameProgress::NewGame() {
    *this = RuntimeGameProgress{};
}

}  // namespace brewmire

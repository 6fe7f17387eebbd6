/*
 * Assigning a fresh value returns every field to its default initializer.
 */
#include "progress/runtime_game_progress.hpp"

void RuntimeGameProgress::NewGame() {
    *this = RuntimeGameProgress{};
}

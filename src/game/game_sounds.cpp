/*
 * Passes each sound request to the engine after telling the one listener, if set; setting another
 * listener replaces it.
 */
#include "game/game_sounds.hpp"

#include "engine/audio/sounds.hpp"

namespace game_sounds {
namespace {
Listener& listener() {
    static Listener l;
    return l;
}
}  // namespace

void play(std::string_view database, std::string_view name) {
    if (listener()) listener()(database, name);
    engine::Sounds::play(database, name);
}

void setListener(Listener l) {
    listener() = std::move(l);
}

}  // namespace game_sounds

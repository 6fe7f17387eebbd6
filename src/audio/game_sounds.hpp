#pragma once
// The game scene's sound effects, played by database and name through the sound-database
// player; a listener hears every request (tests check which sounds a step asks for).
#include <functional>
#include <string_view>

#include "audio/music_data.hpp"

namespace game_sounds {

void play(std::string_view database, std::string_view name);
inline void playSfx(std::string_view name) {
    play(MusicData::SFX_DATABASE, name);
}

using Listener = std::function<void(std::string_view database, std::string_view name)>;
// Null removes it.
void setListener(Listener listener);

}  // namespace game_sounds

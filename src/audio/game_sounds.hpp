#pragma once
// The game scene's sound effects, played by database and name through the sound-database
// player; a world's listener hears every request made in it (tests check which sounds a
// step asks for).
#include <functional>
#include <string_view>

#include "audio/music_data.hpp"

namespace engine {
class World;
}

namespace game_sounds {

void play(engine::World& world, std::string_view database, std::string_view name);
inline void playSfx(engine::World& world, std::string_view name) {
    play(world, MusicData::SFX_DATABASE, name);
}

using Listener = std::function<void(std::string_view database, std::string_view name)>;
// Null removes it.
void setListener(engine::World& world, Listener listener);

}  // namespace game_sounds

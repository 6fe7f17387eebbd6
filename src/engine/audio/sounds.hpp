#pragma once
// The sound-database player: game code plays a sound by database and name,
//   engine::Sounds::play(world(), "SFX", "Ingredient-click");
// A missing database, name or clip is one log line and silence.
#include <string_view>

namespace engine {

class World;

class Sounds {
  public:
    // Plays one of the sound's clips in `world` on the effects group with the sound's volume
    // (times volumeScale) and a pitch drawn from its range (times pitchScale). False when
    // nothing was played.
    static bool play(World& world, std::string_view database, std::string_view name, float volumeScale = 1,
                     float pitchScale = 1);
    // Reads a database now and queues its clips for decoding ahead of their first play, one
    // clip a frame (audio/decode_ahead.hpp), so a first play neither decodes nor looks for
    // its file.
    static void prefetch(std::string_view database);
    // Forgets the loaded databases and what was reported (a changed asset folder).
    static void forget();
};

}  // namespace engine

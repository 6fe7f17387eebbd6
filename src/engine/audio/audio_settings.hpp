#pragma once
// The volumes sounds are played with: master, music and effects, each 0..1, for the
// process. The player's options (src/shell/settings) keep them in a file.
#include "engine/core/log.hpp"

namespace engine {

// Where a sound goes out: each group has its own volume setting.
enum class AudioGroup { Music, Effects };
BREW_ENUM_NAMES(AudioGroup, "Music", "Effects")

class AudioSettings {
  public:
    static float master();
    static float volume(AudioGroup group);
    // The factor a sound of this group is played with (group times master).
    static float gain(AudioGroup group);

    // Clamped to 0..1 (NaN counts as 0).
    static void setMaster(float v);
    static void setVolume(AudioGroup group, float v);
    // Back to full volume everywhere.
    static void reset();
    // Bumped on every change, so players can re-apply gains only when needed.
    static unsigned revision();
};

}  // namespace engine

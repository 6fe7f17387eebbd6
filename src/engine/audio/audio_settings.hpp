#pragma once
// The player's volume settings: master, music and effects, each 0..1, kept for the process
// and, once bound to a file, saved there on every change.
#include <filesystem>
#include <string>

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

    // Clamped to 0..1 (NaN counts as 0); saved when bound to a file.
    static void setMaster(float v);
    static void setVolume(AudioGroup group, float v);
    // Back to full volume everywhere (not saved).
    static void reset();

    // Reads the settings from that file (missing: defaults; damaged: one log line and
    // defaults) and saves every later change there. An empty path unbinds.
    static void bindFile(const std::filesystem::path& file);
    // Bumped on every change, so players can re-apply gains only when needed.
    static unsigned revision();
};

}  // namespace engine

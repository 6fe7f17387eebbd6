#pragma once
// The volumes one world's sounds are played with: master, music and effects, each 0..1.
// The player's options (src/progress/settings) keep them in a file and set them here.
#include "engine/core/log.hpp"

namespace engine {

class World;

// Where a sound goes out: each group has its own volume setting.
enum class AudioGroup { Music, Effects };
BREW_ENUM_NAMES(AudioGroup, "Music", "Effects")

class AudioSettings {
  public:
    // The world's volumes; full everywhere until someone sets them.
    static AudioSettings& of(World& world);

    float master() const { return master_; }
    float volume(AudioGroup group) const { return group == AudioGroup::Music ? music_ : effects_; }
    // The factor a sound of this group is played with (group times master).
    float gain(AudioGroup group) const { return volume(group) * master_; }

    // Clamped to 0..1 (NaN counts as 0).
    void setMaster(float v);
    void setVolume(AudioGroup group, float v);
    // Back to full volume everywhere.
    void reset();
    // Bumped on every change, so players can re-apply gains only when needed.
    unsigned revision() const { return revision_; }

  private:
    float master_ = 1, music_ = 1, effects_ = 1;
    unsigned revision_ = 1;
};

}  // namespace engine

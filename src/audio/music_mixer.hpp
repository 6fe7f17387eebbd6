#pragma once
// The pool of audio channels by type; each channel is a MusicPlayer on a host object that
// is made on first use and kept across scenes. Each world has its own pool.
#include <array>
#include <cstdint>
#include <string_view>

#include "audio/mixer_channels.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class MusicPlayer;

class MusicMixer : public MixerChannels {
  public:
    MusicMixer() = delete;

    using Hosts = std::array<engine::Ref<engine::SceneObject>, MAX_MIXER_I + 1>;
    // Host object of each of the world's channels; a destroyed one reads empty and is made anew.
    static Hosts& go(engine::World& world);
    // The world's channel at that index (clamped to 0..13), made on first use.
    static MusicPlayer* getMusicPlayer(engine::World& world, std::int32_t mix);
    // Plays the clip at a resource path once on the world's channel SFX at volume scale vol.
    static void playSfx(engine::World& world, std::string_view name, float vol);
    static void playSfx(engine::World& world, const engine::AudioClipPtr& a, float vol);
    // The world's first effect channel (2..12) that is not sounding, else channel 2.
    static MusicPlayer* getMusicPlayerSfxNotPlaying(engine::World& world);
};

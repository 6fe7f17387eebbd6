#pragma once
// The pool of audio channels by type; each channel is a MusicPlayer on a host object that
// is made on first use and kept across scenes.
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

    // Host object of each channel; a destroyed one reads empty and is made anew.
    inline static std::array<engine::Ref<engine::SceneObject>, MAX_MIXER_I + 1> go;
    // The channel at that index (clamped to 0..13), made on first use; null when no world runs.
    static MusicPlayer* getMusicPlayer(std::int32_t mix);
    // Plays the clip at a resource path once on channel SFX at volume scale vol.
    static void playSfx(std::string_view name, float vol);
    static void playSfx(const engine::AudioClipPtr& a, float vol);
    // The first effect channel (2..12) that is not sounding, else channel 2.
    static MusicPlayer* getMusicPlayerSfxNotPlaying();
};

#pragma once
// The pool of audio channels by type; each channel is a MusicPlayer on a host object that
// is made on first use and kept across scenes.
#include <array>
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_settings.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class MusicPlayer;

class MusicMixer {
  public:
    // The value is also the channel's index in the pool.
    enum MIXER_TYPE : std::int32_t {
        MUSIC_1,
        MUSIC_2,
        SFX,
        SFX_1,
        SFX_2,
        SFX_3,
        SFX_4,
        SFX_5,
        SFX_6,
        SFX_7,
        SFX_8,
        SFX_9,
        SFX_10,
        SFX_BUTTON,
    };

    MusicMixer() = delete;

    static constexpr std::int32_t SFX_START_I = 2;
    static constexpr std::int32_t SFX_END_I = 12;
    static constexpr std::int32_t MAX_MIXER_I = 13;
    // Host object of each channel; a destroyed one reads empty and is made anew.
    inline static std::array<engine::Ref<engine::SceneObject>, MAX_MIXER_I + 1> go;
    // Per-type routing; nothing fills it, so channels go by their type (music or effects).
    inline static std::map<MIXER_TYPE, engine::AudioGroup> outputAudioGroupMixer;

    // The channel at that index (clamped to 0..13), made on first use; null when no world runs.
    static MusicPlayer* getMusicPlayer(std::int32_t mix);
    // Plays the clip at a resource path once on channel SFX at volume scale vol.
    static void playSfx(std::string_view name, float vol);
    static void playSfx(const engine::AudioClipPtr& a, float vol);
    // The first effect channel (2..12) that is not sounding, else channel 2.
    static MusicPlayer* getMusicPlayerSfxNotPlaying();
};

BREW_ENUM_NAMES(MusicMixer::MIXER_TYPE, "MUSIC_1", "MUSIC_2", "SFX", "SFX_1", "SFX_2", "SFX_3",
                "SFX_4", "SFX_5", "SFX_6", "SFX_7", "SFX_8", "SFX_9", "SFX_10", "SFX_BUTTON")

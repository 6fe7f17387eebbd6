#pragma once
// The game's audio channels by type and how each is routed; the mixer (music_mixer.hpp)
// keeps a player on each, and a player knows its type.
#include <cstdint>
#include <map>

#include "engine/audio/audio_settings.hpp"
#include "engine/core/log.hpp"

struct MixerChannels {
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

    static constexpr std::int32_t SFX_START_I = 2;
    static constexpr std::int32_t SFX_END_I = 12;
    static constexpr std::int32_t MAX_MIXER_I = 13;
    // Per-type routing; nothing fills it, so channels go by their type (music or effects).
    inline static std::map<MIXER_TYPE, engine::AudioGroup> outputAudioGroupMixer;
};

BREW_ENUM_NAMES(MixerChannels::MIXER_TYPE, "MUSIC_1", "MUSIC_2", "SFX", "SFX_1", "SFX_2", "SFX_3",
                "SFX_4", "SFX_5", "SFX_6", "SFX_7", "SFX_8", "SFX_9", "SFX_10", "SFX_BUTTON")

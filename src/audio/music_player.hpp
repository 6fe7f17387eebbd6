#pragma once
// One audio channel: wraps the audio source on its host object with cross-fades between
// clips, smoothed volume changes, pitch, pause and one-shots, stepped on the game clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "audio/mixer_channels.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_settings.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

class MusicPlayer : public engine::Component {
  public:
    enum MusicPlayerStatus : std::int32_t { Playing, FadingOut, FadingIn };

    engine::Ref<MusicPlayer> mp;
    std::string nameEmitter;
    MusicPlayerStatus status = Playing;
    engine::AudioClipPtr nextclip;
    float fadeOut = 0;
    float fadeIn = 0;
    float fadeStart = 0;
    float volume = 1;
    bool smoothVolume = false;
    float smoothVolumeBeginValue = 0;
    float smoothVolumeDuration = 0;
    float smoothVolumeStart = 0;
    MixerChannels::MIXER_TYPE mixerType = MixerChannels::MUSIC_1;

    // A new host object in `world` named "Music" with a looping audio source and a player of
    // that type.
    static MusicPlayer* getNewMusicPlayer(engine::World& world, MixerChannels::MIXER_TYPE mixerType);

    // Fades out what sounds (if anything), then fades clip a in.
    void play(const engine::AudioClipPtr& a, float fadeOut, float fadeIn);
    // The same with the clip at a resource path; a missing one is logged and changes nothing,
    // and one still on its way (the browser's music) is played as asked once it is there.
    void play(std::string_view name, float fadeOut, float fadeIn);
    void stop(float fadeOut);
    // The target volume (clamped to 0..1), reached over duration seconds.
    void setVolume(float volume, float duration);
    void setPitch(float f);
    void setLoop(bool t);
    void setName(const std::string& name);
    void setMixer(engine::AudioGroup mixer);
    void pause();
    // Plays the current clip again unless it is sounding.
    void unpause();
    bool isPlaying() const;
    // Once, on top of the channel's own clip, whatever the fades do.
    void playOneShot(const engine::AudioClipPtr& a, float vol);
    void playOneShot(std::string_view name, float vol);
    MusicPlayer* getMusicPlayer();

    // The per-frame step: smoothing, then fading in, then fading out.
    void update(float dt) override;

    // Symmetric cubic ease-in-out: b at t = 0, b + c/2 at d/2, b + c at d.
    static float cubicInOut(float t, float b, float c, float d);

    // The channel's audio source; null when the host has none.
    engine::AudioSource* source() const;

  private:
    struct Waiting {
        std::string name;
        float fadeOut = 0, fadeIn = 0;
    };
    // The track asked for that is still on its way; anything else asked meanwhile wins.
    std::optional<Waiting> waiting_;
    float now() const;
    // The clip at a resource path, or null after the missing-clip log line; null (and no
    // file opened) in a world nobody hears.
    engine::AudioClipPtr _findClip(std::string_view name) const;
};

BREW_ENUM_NAMES(MusicPlayer::MusicPlayerStatus, "Playing", "FadingOut", "FadingIn")

#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/audio/voice.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

// The voice is made on first need, from the audio service of the source's own world.
audio_detail::Voice* AudioSource::voice() {
    if (voice_ || voiceTried_) return voice_.get();
    voiceTried_ = true;
    Audio* audio = world().subsystem<Audio>();
    if (!audio) return nullptr;
    voice_ = audio->makeVoice(group_);
    voice_->setClip(clip_);
    voice_->setGain(volume_);
    voice_->setPitch(pitch_);
    voice_->setLoop(loop_);
    return voice_.get();
}

void AudioSource::setClip(AudioClipPtr clip) {
    clip_ = std::move(clip);
    if (voice_) voice_->setClip(clip_);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (voice_) voice_->setGain(volume_);
}

void AudioSource::setPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    pitch_ = pitch;
    if (voice_) voice_->setPitch(pitch_);
    // Only a source that played one-shots is attached for sure (data sets fields before).
    if (!playedOneShots_) return;
    if (Audio* audio = world().subsystem<Audio>()) audio->setOneShotPitch(*this, pitch_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (voice_) voice_->setLoop(loop_);
}

void AudioSource::setGroup(AudioGroup group) {
    group_ = group;
    if (voice_) voice_->setGroup(group_);
}

void AudioSource::play() {
    if (auto* v = voice()) v->play();
}

void AudioSource::pause() {
    if (voice_) voice_->pause();
}

void AudioSource::stop() {
    if (voice_) voice_->stop();
}

bool AudioSource::isPlaying() const {
    return voice_ && voice_->playing();
}
bool AudioSource::isPaused() const {
    return voice_ && voice_->paused();
}
float AudioSource::playbackTime() const {
    return voice_ ? voice_->offset() : 0.0f;
}

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    Audio* audio = world().subsystem<Audio>();
    if (!audio || !clip) return;
    playedOneShots_ = true;
    audio->playOneShot(clip, volumeScale, pitch_, group_, Ref<AudioSource>(this));
}

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    voice_.reset();
}

void AudioSource::applySettings() {
    if (voice_) voice_->applyGain();
}

BREW_COMPONENT(AudioSource, "AudioSource") {
    type.custom("clip",
                [](AudioSource& s, const nlohmann::json& j, LoadContext& ctx) {
                    AudioClipPtr clip;
                    if (!FieldCodec<AudioClipPtr>::read(j, clip, ctx)) return false;
                    s.setClip(std::move(clip));
                    return true;
                })
        .custom("volume",
                [](AudioSource& s, const nlohmann::json& j, LoadContext& ctx) {
                    float v = 1;
                    if (!FieldCodec<float>::read(j, v, ctx)) return false;
                    s.setVolume(v);
                    return true;
                })
        .custom("pitch",
                [](AudioSource& s, const nlohmann::json& j, LoadContext& ctx) {
                    float p = 1;
                    if (!FieldCodec<float>::read(j, p, ctx)) return false;
                    s.setPitch(p);
                    return true;
                })
        .custom("loop",
                [](AudioSource& s, const nlohmann::json& j, LoadContext& ctx) {
                    bool l = false;
                    if (!FieldCodec<bool>::read(j, l, ctx)) return false;
                    s.setLoop(l);
                    return true;
                })
        .custom("group",
                [](AudioSource& s, const nlohmann::json& j, LoadContext& ctx) {
                    AudioGroup g = AudioGroup::Effects;
                    if (!FieldCodec<AudioGroup>::read(j, g, ctx)) return false;
                    s.setGroup(g);
                    return true;
                })
        .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine

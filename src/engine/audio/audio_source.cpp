/*
 * Keeps a source's settings in its own fields and mirrors them into a voice that is made at the
 * first play(). Until then the setters only store, and voice() copies the stored values over once
 * the voice exists. One-shots bypass that voice and go straight to the world's audio service.
 */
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
    // Set before the lookup, so a world without an audio service is asked once and later play()
    // calls do nothing.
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
    // NaN is caught first because std::clamp would pass it through: its comparisons with NaN are
    // all false.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (voice_) voice_->setGain(volume_);
}

void AudioSource::setPitch(float pitch) {
    // An infinite or NaN pitch is ignored and the old one stays.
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
    // Hands over the pitch of this moment; the reference to this source lets setPitch() reach its
    // one-shots later.
    audio->playOneShot(clip, volumeScale, pitch_, group_, Ref<Component>(this));
}

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    // voiceTried_ stays as it was, so a source that had a voice makes no new one after this.
    voice_.reset();
}

BREW_COMPONENT(AudioSource, "AudioSource") {
    // Values from data go through the setters and so get the same clamping as calls from code.
    type.setter("clip", &AudioSource::setClip)
        .setter("volume", &AudioSource::setVolume)
        .setter("pitch", &AudioSource::setPitch)
        .setter("loop", &AudioSource::setLoop)
        .setter("group", &AudioSource::setGroup)
        .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine

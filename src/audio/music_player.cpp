/*
 * Drives one audio source through a small state machine. A play request fades in at once on a
 * silent source; otherwise the new clip is parked in nextclip while the old one fades out, and
 * update swaps them at the end. Fades and volume smoothing are measured from start times on the
 * world's clock, so they move only while update runs. A track that has not arrived yet is held in
 * waiting_ and retried from update.
 */
#include "audio/music_player.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace {

// Without routing, the two music channels play as music and the rest as effects.
engine::AudioGroup groupOf(MixerChannels::MIXER_TYPE type) {
    auto it = MixerChannels::outputAudioGroupMixer.find(type);
    if (it != MixerChannels::outputAudioGroupMixer.end()) return it->second;
    bool music = type == MixerChannels::MUSIC_1 || type == MixerChannels::MUSIC_2;
    return music ? engine::AudioGroup::Music : engine::AudioGroup::Effects;
}

bool fading(MusicPlayer::MusicPlayerStatus s) {
    return s == MusicPlayer::FadingOut || s == MusicPlayer::FadingIn;
}

}  // namespace

MusicPlayer* MusicPlayer::getNewMusicPlayer(engine::World& world, MixerChannels::MIXER_TYPE mixerType) {
    engine::SceneObject& host = world.create("New Game Object");
    auto& src = host.add<engine::AudioSource>();
    src.setLoop(true);
    src.setGroup(groupOf(mixerType));
    auto& player = host.add<MusicPlayer>();
    player.setName("Music");
    // Changing the type later does not reroute the source, whose group was set above; setMixer
    // does that.
    player.mixerType = mixerType;
    return &player;
}

// Looked up on the host at each call rather than cached, so callers must handle null.
engine::AudioSource* MusicPlayer::source() const {
    return object().get<engine::AudioSource>();
}

float MusicPlayer::now() const {
    return static_cast<float>(world().time());
}

engine::AudioClipPtr MusicPlayer::_findClip(std::string_view name) const {
    if (!world().subsystem<engine::Audio>()) return nullptr;
    engine::AudioClipPtr clip = engine::audio::loadClip(std::string(name));
    // A warning, told once per path: a missing track leaves the game without its music.
    static std::set<std::string, std::less<>> told;
    // The insertion into the set comes last, so a path still on its way is not marked as told and
    // can be warned about later if it proves missing.
    if (!clip && !engine::Resources::onTheWay(std::string(name), {".ogg", ".wav"}) && told.emplace(name).second)
        engine::log::warn("Could not find audio file \"{0}\" in Resources folder.", name);
    return clip;
}

void MusicPlayer::play(const engine::AudioClipPtr& a, float fadeOutTime, float fadeInTime) {
    // The latest request wins: a track still being waited for must not cut in on this one.
    waiting_.reset();
    object().name = fmt::format("{0} - {1}({2})", nameEmitter, a ? a->name : "", mixerType);
    engine::AudioSource* src = source();
    if (!src) return;
    if (src->isPlaying()) {
        fadeOut = fadeOutTime;
        fadeIn = fadeInTime;
        // Another play before the fade-out ends replaces this clip, which is then never started. A
        // null clip here just fades out to silence.
        nextclip = a;
        status = FadingOut;
    } else {
        fadeIn = fadeInTime;
        // Silenced before it starts, or the clip would be heard at the old volume until the first
        // fade step.
        src->setVolume(0);
        src->setClip(a);
        src->play();
        status = FadingIn;
    }
    fadeStart = now();
}

void MusicPlayer::play(std::string_view name, float fadeOutTime, float fadeInTime) {
    if (engine::AudioClipPtr clip = _findClip(name)) return play(clip, fadeOutTime, fadeInTime);
    if (engine::Resources::onTheWay(std::string(name), {".ogg", ".wav"}))
        waiting_ = Waiting{std::string(name), fadeOutTime, fadeInTime};
}

// The source is not touched here; update stops it when the fade is over, so a fade of 0 ends at
// the next update.
void MusicPlayer::stop(float fadeOutTime) {
    waiting_.reset();
    status = FadingOut;
    fadeOut = fadeOutTime;
    fadeStart = now();
}

void MusicPlayer::setVolume(float v, float duration) {
    // NaN is caught first because std::clamp would let it through: its comparisons with both
    // bounds are false.
    volume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    engine::AudioSource* src = source();
    // Starting from the volume heard now lets a change made in the middle of another carry on
    // without a jump.
    smoothVolumeBeginValue = src ? src->volume() : 0.0f;
    smoothVolumeDuration = duration;
    smoothVolumeStart = now();
    // A duration of 0 leaves a running smoothing flagged; update then finds no time left and
    // settles on the new target.
    if (duration > 0) smoothVolume = true;
    // During a fade only the target changes; the fade runs to it.
    if (duration == 0 && !fading(status) && src) src->setVolume(volume);
}

void MusicPlayer::setPitch(float f) {
    if (auto* src = source()) src->setPitch(f);
}

void MusicPlayer::setLoop(bool t) {
    if (auto* src = source()) src->setLoop(t);
}

void MusicPlayer::setName(const std::string& name) {
    nameEmitter = name;
    object().name = name;
}

void MusicPlayer::setMixer(engine::AudioGroup mixer) {
    if (auto* src = source()) src->setGroup(mixer);
}

void MusicPlayer::pause() {
    if (auto* src = source()) src->pause();
}

void MusicPlayer::unpause() {
    engine::AudioSource* src = source();
    if (src && !src->isPlaying()) src->play();
}

bool MusicPlayer::isPlaying() const {
    engine::AudioSource* src = source();
    return src && src->isPlaying();
}

void MusicPlayer::playOneShot(const engine::AudioClipPtr& a, float vol) {
    if (auto* src = source()) src->playOneShot(a, vol);
}

// Unlike play, a clip that is not there yet is dropped, not queued.
void MusicPlayer::playOneShot(std::string_view name, float vol) {
    if (engine::AudioClipPtr clip = _findClip(name)) playOneShot(clip, vol);
}

MusicPlayer* MusicPlayer::getMusicPlayer() {
    if (auto* p = object().get<MusicPlayer>()) return p;
    return &object().add<MusicPlayer>();
}

// With b = 0, c = 1, d = 2, t = 0.5 gives 0.0625 and t = 1.5 gives 0.9375. d must not be 0; update
// calls this only with time left in a fade or a positive smoothing duration.
float MusicPlayer::cubicInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

void MusicPlayer::update(float) {
    if (waiting_ && !engine::Resources::onTheWay(waiting_->name, {".ogg", ".wav"})) {
        // Copied out first because play clears waiting_, which would destroy the name it is still
        // reading.
        Waiting w = *waiting_;
        waiting_.reset();
        play(w.name, w.fadeOut, w.fadeIn);
    }
    engine::AudioSource* src = source();
    if (!src) return;
    const float t = now();
    if (smoothVolume) {
        if (fading(status)) {
            smoothVolume = false;  // the fade wins
        } else {
            const float elapsed = t - smoothVolumeStart;
            const float begin = smoothVolumeBeginValue;
            // The ease is odd in its change, so one call serves a rise and a fall.
            if (smoothVolumeDuration > 0 && (volume > begin || volume < begin))
                src->setVolume(begin +
                               cubicInOut(elapsed, 0, volume - begin, smoothVolumeDuration));
            // In the frame that passes the end the ease overshoots the target, so the exact volume
            // is set over it.
            if (t > smoothVolumeStart + smoothVolumeDuration) {
                src->setVolume(volume);
                smoothVolume = false;
            }
        }
    }
    if (status == FadingIn) {
        if (t < fadeStart + fadeIn) {
            // The target is read afresh each frame, so a setVolume during the fade bends it
            // towards the new value.
            src->setVolume(cubicInOut(t - fadeStart, 0, volume, fadeIn));
        } else {
            src->setVolume(volume);
            status = Playing;
        }
    }
    if (status == FadingOut) {
        if (t < fadeStart + fadeOut) {
            // A fade-out always starts from the target volume.
            src->setVolume(volume - cubicInOut(t - fadeStart, 0, volume, fadeOut));
            return;
        }
        src->stop();
        src->setVolume(0);
        // Playing is also the resting state after a stop; whether anything sounds is asked of the
        // source in isPlaying.
        status = Playing;
        if (!nextclip) return;
        src->setClip(nextclip);
        src->play();
        // Cleared so that a later stop does not start this clip again.
        nextclip.reset();
        fadeStart = t;
        status = FadingIn;
    }
}

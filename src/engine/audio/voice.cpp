#include "engine/audio/voice.hpp"

#include <AL/al.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <cmath>

#include "engine/audio/device.hpp"

namespace engine::audio_detail {

Voice::Voice(std::weak_ptr<Device> device, AudioGroup group)
    : device_(std::move(device)), group_(group) {
    auto d = device_.lock();
    if (!d) return;
    source_ = d->newSource();
    if (!source_) return;
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    // Every buffer is stereo: left to left, right to right, no panning.
#ifdef AL_DIRECT_CHANNELS_SOFT  // the browser's OpenAL plays stereo buffers unpanned anyway
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
#endif
    applyGain();
}

Voice::~Voice() {
    if (auto d = device_.lock()) d->deleteSource(source_);
}

// Runs f with the source bound, unless the device is gone or gave no source.
template <class F>
void Voice::withSource(F&& f) const {
    if (!source_) return;
    auto d = device_.lock();
    if (!d) return;
    d->bind();
    f(*d);
}

void Voice::setClip(const AudioClipPtr& clip) {
    withSource([&](Device& d) {
        alSourceStop(source_);
        unsigned buffer = d.buffer(clip);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        hasClip_ = buffer != 0;
    });
}

void Voice::setGain(float gain) {
    if (std::isnan(gain)) gain = 0;
    gain_ = gain < 0 ? 0 : gain;
    applyGain();
}

void Voice::applyGain() {
    withSource([&](Device& d) {
        alSourcef(source_, AL_GAIN, gain_ * AudioSettings::gain(group_) * d.levels().bus(group_));
    });
}

void Voice::setPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    // OpenAL takes no negative pitch; 0 holds the sound still.
    withSource([&](Device&) { alSourcef(source_, AL_PITCH, pitch < 0 ? 0.0f : pitch); });
}

void Voice::setLoop(bool loop) {
    withSource([&](Device&) { alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); });
}

void Voice::setGroup(AudioGroup group) {
    group_ = group;
    applyGain();
}

void Voice::play() {
    if (!hasClip_) return;
    withSource([&](Device&) { alSourcePlay(source_); });
}

void Voice::pause() {
    withSource([&](Device&) { alSourcePause(source_); });
}

void Voice::stop() {
    withSource([&](Device&) { alSourceStop(source_); });
}

bool Voice::playing() const {
    ALint state = AL_STOPPED;
    withSource([&](Device&) { alGetSourcei(source_, AL_SOURCE_STATE, &state); });
    return state == AL_PLAYING;
}

bool Voice::paused() const {
    ALint state = AL_STOPPED;
    withSource([&](Device&) { alGetSourcei(source_, AL_SOURCE_STATE, &state); });
    return state == AL_PAUSED;
}

float Voice::offset() const {
    float seconds = 0;
    withSource([&](Device&) { alGetSourcef(source_, AL_SEC_OFFSET, &seconds); });
    return seconds;
}

}  // namespace engine::audio_detail

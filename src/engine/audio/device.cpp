/*
 * Wraps one OpenAL device and its context, either live or as a loopback that mixes on request.
 * Clips are uploaded on first need and their buffers remembered per device: one for a whole clip,
 * a growing list for a streamed one. The voices in voices_ are told about gain changes, silence,
 * passing time and new blocks. OpenAL calls act on the current context, so the methods making them
 * bind theirs first.
 */
#include "engine/audio/device.hpp"

#include <AL/al.h>
#include <AL/alc.h>
// The browser's OpenAL has no extension header: no loopback device, no HRTF switch.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include "engine/audio/clip_stream.hpp"
#include "engine/core/log.hpp"

namespace engine::audio_detail {
namespace {

// Shared by all devices, so that bind() can skip needless switches. Code that changes the current
// context must update this too.
ALCcontext*& boundContext() {
    static ALCcontext* c = nullptr;
    return c;
}

#ifdef ALC_SOFT_loopback
LPALCLOOPBACKOPENDEVICESOFT loopbackOpen() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}

LPALCRENDERSAMPLESSOFT renderSamples() {
    // Looked up once, at the first call, and kept; null when the function is not there.
    static auto f = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return f;
}
#endif

}  // namespace

std::unique_ptr<Device> Device::openLive(const MixLevels& levels) {
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev) return nullptr;
    std::unique_ptr<Device> d(new Device);
    // The Device owns the handle from here, so a failed createContext() still closes it.
    d->device_ = dev;
#ifdef ALC_HRTF_SOFT
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
#else
    const ALCint attributes[] = {0};
#endif
    if (!d->createContext(attributes, levels)) return nullptr;
    ALCint rate = 0;
    // No rate was requested, so the device is asked which one it runs at.
    alcGetIntegerv(dev, ALC_FREQUENCY, 1, &rate);
    d->sampleRate_ = rate;
    return d;
}

bool Device::canMixOnRequest() {
#ifdef ALC_SOFT_loopback
    return loopbackOpen() && renderSamples();
#else
    return false;
#endif
}

std::unique_ptr<Device> Device::openLoopback(int sampleRate, const MixLevels& levels) {
#ifndef ALC_SOFT_loopback
    (void)sampleRate, (void)levels;
    return nullptr;
#else
    auto open = loopbackOpen();
    if (!open || !renderSamples()) return nullptr;
    ALCdevice* dev = open(nullptr);
    if (!dev) return nullptr;
    std::unique_ptr<Device> d(new Device);
    d->device_ = dev;
    d->loopback_ = true;
    d->sampleRate_ = sampleRate;
    // Float out, no HRTF, no limiter: a recording goes through the game's own.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    if (!d->createContext(attributes, levels)) return nullptr;
    return d;
#endif
}

bool Device::createContext(const int* attributes, const MixLevels& levels) {
    auto* dev = static_cast<ALCdevice*>(device_);
    context_ = alcCreateContext(dev, attributes);
    if (!context_) return false;
    bind();
    // Every sound is heard as it is: no distance fading, no placement.
    alDistanceModel(AL_NONE);
    levels_ = levels;
    // The listener's gain scales every source in this context, on top of the sources' own gains.
    alListenerf(AL_GAIN, levels.master);
    return true;
}

Device::~Device() {
    if (context_) {
        // Buffers belong to OpenAL's current context, so this one must be current before they are
        // deleted.
        bind();
        for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
        for (auto& [clip, entry] : blocks_)
            alDeleteBuffers(static_cast<ALsizei>(entry.second.size()), entry.second.data());
        // The order matters: a context must not be current when destroyed, and a device closes
        // only once its contexts are gone. Clearing the record keeps a later context at the same
        // address from passing as already bound.
        alcMakeContextCurrent(nullptr);
        boundContext() = nullptr;
        alcDestroyContext(static_cast<ALCcontext*>(context_));
    }
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void Device::bind() const {
    auto* ctx = static_cast<ALCcontext*>(context_);
    if (boundContext() == ctx) return;
    alcMakeContextCurrent(ctx);
    boundContext() = ctx;
}

void Device::render(float* out, int frames) {
    // A live device leaves out untouched.
    if (!loopback_ || frames <= 0) return;
#ifdef ALC_SOFT_loopback
    renderSamples()(static_cast<ALCdevice*>(device_), out, frames);
#else
    (void)out;
#endif
}

void Device::setSilent(bool silent) {
    // Only a loopback device can go silent; the voices are told only when the state really
    // changes.
    if (silent == silent_ || !loopback_) return;
    silent_ = silent;
    bind();
    for (DeviceVoice* v : voices_) v->handOver(silent);
}

void Device::advance(long frames) {
    // Time is moved on by hand only while silent, with the frames counted at the device's own
    // rate.
    if (!silent_ || frames <= 0) return;
    for (DeviceVoice* v : voices_) v->advance(frames, sampleRate_);
}

void Device::dismiss(DeviceVoice* v) {
    std::erase(voices_, v);
}

unsigned Device::upload(const AudioClip& clip, const std::vector<std::int16_t>& samples) {
    bind();
    // Clears an older error, so that the check below speaks only of the calls made here.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    // Mono goes up as two equal sides: heard at its own level, not panned down to the middle.
    std::vector<std::int16_t> both;
    const std::vector<std::int16_t>* pcm = &samples;
    if (clip.channels == 1) {
        both.resize(samples.size() * 2);
        // Each sample is written twice: 3, 7 becomes 3, 3, 7, 7.
        for (std::size_t i = 0; i < samples.size(); ++i) both[2 * i] = both[2 * i + 1] = samples[i];
        pcm = &both;
    }
    alBufferData(id, AL_FORMAT_STEREO16, pcm->data(),
                 static_cast<ALsizei>(pcm->size() * sizeof(std::int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        if (id) alDeleteBuffers(1, &id);
        log::warn("Audio clip \"{0}\" could not be handed to the sound device", clip.name);
        return 0;
    }
    return id;
}

unsigned Device::buffer(const AudioClipPtr& clip) {
    if (!clip) return 0;
    // A failed upload is remembered as 0 too, so it is neither retried nor logged again on this
    // device.
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
    if (clip->pcm().empty()) return 0;
    unsigned id = upload(*clip, clip->pcm());
    buffers_[clip.get()] = {clip, id};
    // Must follow the upload, as the clip may empty its samples now. After a failure they stay.
    if (id) clip->handedOver();
    return id;
}

const std::vector<unsigned>& Device::blockBuffers(const AudioClipPtr& clip) {
    auto& [owner, ids] = blocks_[clip.get()];
    owner = clip;
    audio::ClipStream& stream = *clip->stream;
    // The number of buffers is also the index of the next block: with 3 buffers and 5 decoded
    // blocks, blocks 3 and 4 go up. A failed upload stops the loop, and the next call starts at
    // that same block.
    while (ids.size() < stream.blocks().size()) {
        unsigned id = upload(*clip, stream.block(ids.size()));
        if (!id) break;
        // Comes before push_back, while ids.size() still is this block's index.
        stream.release(ids.size());
        ids.push_back(id);
    }
    return ids;
}

void Device::dropBlocks(const AudioClip& clip) {
    // OpenAL refuses to delete a buffer that a source still uses, so the blocks stay while a voice
    // streams this clip.
    for (const DeviceVoice* v : voices_)
        if (v->streaming() == &clip) return;
    auto it = blocks_.find(&clip);
    if (it == blocks_.end()) return;
    bind();
    auto& ids = it->second.second;
    alDeleteBuffers(static_cast<ALsizei>(ids.size()), ids.data());
    blocks_.erase(it);
}

void Device::topUpVoices() {
    for (DeviceVoice* v : voices_) v->topUp();
}

void Device::applyGains(const AudioSettings& settings) {
    // Stored before the voices are told, so that they find the new values. Each is group times
    // master volume.
    musicGain_ = settings.gain(AudioGroup::Music);
    effectsGain_ = settings.gain(AudioGroup::Effects);
    for (DeviceVoice* v : voices_) v->applyGain();
}

unsigned Device::newSource() {
    bind();
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    // Sources are limited in number; 0 tells the caller there is none, and deleteSource() accepts
    // that 0.
    if (alGetError() != AL_NO_ERROR) return 0;
    return id;
}

void Device::deleteSource(unsigned source) {
    if (!source) return;
    bind();
    ALuint id = source;
    alSourceStop(id);
    alDeleteSources(1, &id);
}

}  // namespace engine::audio_detail

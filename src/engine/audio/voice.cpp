#include "engine/audio/voice.hpp"

#include <AL/al.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_stream.hpp"
#include "engine/audio/device.hpp"

namespace engine::audio_detail {

void Playhead::advance(long outFrames, int deviceRate) {
    if (state != State::Playing) return;
    constexpr float kMaxPitch = 255;
    const float ratio = static_cast<float>(rate) / static_cast<float>(deviceRate) * pitch;
    const std::int64_t step =
        ratio > kMaxPitch ? std::int64_t(kMaxPitch) << kFractionBits
                          : std::max<std::int64_t>(std::lrint(ratio * (1 << kFractionBits)), 1);
    position += step * outFrames;
    const std::int64_t end = std::int64_t(frames) << kFractionBits;
    if (position < end) return;
    if (loop) position %= end;
    else stop();
}

Voice::Voice(std::weak_ptr<Device> device, AudioGroup group)
    : device_(std::move(device)), group_(group) {
    auto d = device_.lock();
    if (!d) return;
    d->enlist(this);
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
    auto d = device_.lock();
    if (!d) return;
    d->dismiss(this);
    d->deleteSource(source_);
    if (auto clip = std::move(streamed_)) d->dropBlocks(*clip);
}

bool Voice::silent() const {
    auto d = device_.lock();
    return d && d->silent();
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
        alSourcei(source_, AL_BUFFER, 0);
        auto previous = std::move(streamed_);
        streamed_ = clip && clip->stream ? clip : nullptr;
        if (previous && previous != streamed_) d.dropBlocks(*previous);
        queued_ = 0;
        queuedAll_ = false;
        if (streamed_) {
            topUp();
            hasClip_ = queued_ > 0;
            return;
        }
        deferred_.reset();
        // A device that does not mix needs no samples: the buffer waits for the hand-over.
        if (d.silent() && clip) {
            deferred_ = clip;
            hasClip_ = clip->frames() > 0;
            return;
        }
        unsigned buffer = d.buffer(clip);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        hasClip_ = buffer != 0;
    });
    playhead_.stop();
    playhead_.frames = hasClip_ ? clip->frames() : 0;
    playhead_.rate = hasClip_ ? clip->sampleRate : 44100;
}

bool Voice::fullyQueued() const {
    return !streamed_ || queuedAll_;
}

void Voice::topUp() {
    if (fullyQueued()) return;
    withSource([&](Device& d) {
        const auto& ids = d.blockBuffers(streamed_);
        if (ids.size() > queued_)
            alSourceQueueBuffers(source_, static_cast<ALsizei>(ids.size() - queued_), ids.data() + queued_);
        queued_ = ids.size();
        queuedAll_ = streamed_->stream->done() && queued_ == streamed_->stream->blocks().size();
        // A queue loops as a whole, so only once the whole sound is on it.
        if (queuedAll_ && loop_) alSourcei(source_, AL_LOOPING, AL_TRUE);
    });
    // The true length is known once the end is reached.
    if (queuedAll_) playhead_.frames = streamed_->frames();
}

// A silent device decodes no music ahead: a stream handed back to the mixer is decoded up
// to a block past the playhead first, so the queue holds the place to play from.
void Voice::attachDeferred() {
    auto clip = std::move(deferred_);
    if (!clip) return;
    withSource([&](Device& d) {
        unsigned buffer = d.buffer(clip);
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        if (buffer) return;
        hasClip_ = false;  // it could not be decoded after all: silence, as when mixed
        playhead_.stop();
    });
}

void Voice::catchUp() {
    if (!streamed_) return;
    audio::ClipStream& stream = *streamed_->stream;
    const long past = static_cast<long>(playhead_.position >> Playhead::kFractionBits) +
                      audio::ClipStream::kBlockFrames;
    while (stream.decoded() < past && stream.decodeBlock()) {
    }
    topUp();
}

void Voice::setGain(float gain) {
    if (std::isnan(gain)) gain = 0;
    gain_ = gain < 0 ? 0 : gain;
    applyGain();
}

void Voice::applyGain() {
    withSource([&](Device& d) {
        alSourcef(source_, AL_GAIN, gain_ * d.playerGain(group_) * d.levels().bus(group_));
    });
}

void Voice::setPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    // OpenAL takes no negative pitch; 0 holds the sound still.
    if (pitch < 0) pitch = 0;
    withSource([&](Device&) { alSourcef(source_, AL_PITCH, pitch); });
    if (source_) playhead_.pitch = pitch;
}

void Voice::setLoop(bool loop) {
    loop_ = loop;
    withSource([&](Device&) { alSourcei(source_, AL_LOOPING, loop && fullyQueued() ? AL_TRUE : AL_FALSE); });
    playhead_.loop = loop;
}

void Voice::setGroup(AudioGroup group) {
    group_ = group;
    applyGain();
}

void Voice::play() {
    if (!hasClip_) return;
    withSource([&](Device&) { alSourcePlay(source_); });
    if (source_) playhead_.play();
}

void Voice::pause() {
    withSource([&](Device&) { alSourcePause(source_); });
    playhead_.pause();
}

void Voice::stop() {
    withSource([&](Device&) { alSourceStop(source_); });
    playhead_.stop();
}

bool Voice::playing() const {
    if (silent()) return playhead_.state == Playhead::State::Playing;
    ALint state = AL_STOPPED;
    withSource([&](Device&) { alGetSourcei(source_, AL_SOURCE_STATE, &state); });
    return state == AL_PLAYING;
}

bool Voice::paused() const {
    if (silent()) return playhead_.state == Playhead::State::Paused;
    ALint state = AL_STOPPED;
    withSource([&](Device&) { alGetSourcei(source_, AL_SOURCE_STATE, &state); });
    return state == AL_PAUSED;
}

float Voice::offset() const {
    if (silent()) return static_cast<float>(playhead_.seconds());
    float seconds = 0;
    withSource([&](Device&) { alGetSourcef(source_, AL_SEC_OFFSET, &seconds); });
    return seconds;
}

namespace {
// Offsets in double seconds keep the mixer's fraction of a frame across a hand-over.
// (The browser's OpenAL has no double offsets: floats there.)
double secondsOffset(unsigned source) {
#ifdef AL_SOFT_source_latency
    static auto get = reinterpret_cast<LPALGETSOURCEDSOFT>(alGetProcAddress("alGetSourcedSOFT"));
    if (get) {
        double seconds = 0;
        get(source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
#endif
    float seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void setSecondsOffset(unsigned source, double seconds) {
#ifdef AL_SOFT_source_latency
    static auto set = reinterpret_cast<LPALSOURCEDSOFT>(alGetProcAddress("alSourcedSOFT"));
    if (set) return set(source, AL_SEC_OFFSET, seconds);
#endif
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(seconds));
}
}  // namespace

void Voice::handOver(bool toPlayhead) {
    if (!toPlayhead) attachDeferred();
    withSource([&](Device&) {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        using S = Playhead::State;
        if (toPlayhead) {
            playhead_.state = state == AL_PLAYING ? S::Playing : state == AL_PAUSED ? S::Paused : S::Stopped;
            const double at = playhead_.state == S::Stopped ? 0 : secondsOffset(source_) * playhead_.rate;
            playhead_.position = std::llround(std::ldexp(at, Playhead::kFractionBits));
            return;
        }
        // The mixer picks up where the playhead is.
        catchUp();
        if (playhead_.state == S::Stopped) {
            alSourceStop(source_);
            return;
        }
        const bool pause = playhead_.state == S::Paused;
        if (state != (pause ? AL_PAUSED : AL_PLAYING)) {
            if (state != AL_PLAYING) alSourcePlay(source_);
            if (pause) alSourcePause(source_);
        }
        // Half a step more, as the mixer truncates the fraction it is given.
        const double at = std::ldexp(static_cast<double>(playhead_.position) + 0.5, -Playhead::kFractionBits);
        setSecondsOffset(source_, at / playhead_.rate);
    });
}

}  // namespace engine::audio_detail

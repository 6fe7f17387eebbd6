#pragma once
// One sound playing on the device: a clip with gain, pitch and loop (internal to audio).
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_settings.hpp"
#include "engine/audio/device.hpp"

namespace engine::audio_detail {

// Where a voice is in its clip, kept by our own clock: when nothing listens to a headless
// run the device does not mix at all, and this answers what the mixer would.
struct Playhead {
    enum class State { Stopped, Playing, Paused };
    // Positions in 1/4096 of a clip frame and the step rounded as OpenAL Soft's mixer
    // keeps them, so a sound ends on the very frame it would have ended on when mixed.
    static constexpr int kFractionBits = 12;
    State state = State::Stopped;
    std::int64_t position = 0;
    long frames = 0;   // length of the clip
    int rate = 44100;  // clip frames per second
    float pitch = 1;
    bool loop = false;

    void play() {
        if (state != State::Paused) position = 0;  // playing again starts over, as OpenAL does
        state = frames > 0 ? State::Playing : State::Stopped;
    }
    void pause() {
        if (state == State::Playing) state = State::Paused;
    }
    void stop() { state = State::Stopped, position = 0; }
    double seconds() const { return std::ldexp(static_cast<double>(position), -kFractionBits) / rate; }
    // Moves on by `outFrames` frames of a device running at deviceRate.
    void advance(long outFrames, int deviceRate);
};

class Voice final : public DeviceVoice {
  public:
    Voice(std::weak_ptr<Device> device, AudioGroup group);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Stops what plays and takes the new clip.
    void setClip(const AudioClipPtr& clip);
    // The voice's own gain; the group's and master volume are applied on top.
    void setGain(float gain);
    void setPitch(float pitch);
    void setLoop(bool loop);
    void setGroup(AudioGroup group);
    AudioGroup group() const { return group_; }
    // Re-reads the volume settings.
    void applyGain() override;

    void play();
    void pause();
    void stop();
    bool playing() const;
    bool paused() const;
    // Seconds into the clip.
    float offset() const;

    // A streamed clip: queues the blocks decoded since, and loops once all are there.
    void topUp() override;

    // For the device: the playhead takes over from the mixer (silent) or hands back to it.
    void handOver(bool toPlayhead) override;
    void advance(long frames, int deviceRate) override { playhead_.advance(frames, deviceRate); }
    Playhead& playhead() { return playhead_; }
    // The streamed clip on the source's queue; null when none.
    const AudioClip* streaming() const override { return streamed_.get(); }

  private:
    template <class F>
    void withSource(F&& f) const;

    bool silent() const;
    bool fullyQueued() const;
    void catchUp();
    void attachDeferred();

    std::weak_ptr<Device> device_;
    Playhead playhead_;
    unsigned source_ = 0;
    AudioGroup group_;
    float gain_ = 1;
    bool hasClip_ = false;
    bool loop_ = false;
    AudioClipPtr streamed_;    // the clip, when it streams
    AudioClipPtr deferred_;    // a clip a silent device did not hand its buffer yet
    std::size_t queued_ = 0;  // its blocks on the source's queue
    bool queuedAll_ = false;
};

}  // namespace engine::audio_detail

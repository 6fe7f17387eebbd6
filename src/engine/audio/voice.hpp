#pragma once
// One sound playing on the device: a clip with gain, pitch and loop (internal to audio).
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_settings.hpp"

namespace engine::audio_detail {

class Device;

class Voice {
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
    void applyGain();

    void play();
    void pause();
    void stop();
    bool playing() const;
    bool paused() const;
    // Seconds into the clip.
    float offset() const;

  private:
    template <class F>
    void withSource(F&& f) const;

    std::weak_ptr<Device> device_;
    unsigned source_ = 0;
    AudioGroup group_;
    float gain_ = 1;
    bool hasClip_ = false;
};

}  // namespace engine::audio_detail

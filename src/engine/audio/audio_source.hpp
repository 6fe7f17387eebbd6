#pragma once
// An audio source on a scene object: one clip with volume, pitch and loop that plays,
// pauses and stops, plus one-shots that overlap it.
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_settings.hpp"
#include "engine/scene/component.hpp"

namespace engine {

namespace audio_detail {
class Voice;
}

class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // Stops the source's own sound and takes the new clip.
    void setClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    // Clamped to 0..1 (NaN counts as 0).
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    // Speed and pitch together: 1 = normal, 2 = an octave up at double speed.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    AudioGroup group() const { return group_; }
    void setGroup(AudioGroup group);

    // Starts the clip from the beginning, or resumes it after pause().
    void play();
    void pause();
    void stop();
    // Whether the source's own clip is sounding (one-shots do not count).
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip.
    float playbackTime() const;

    // Plays a clip once on top of the source's own clip at `volumeScale` of its group's
    // volume; it follows the source's pitch but not its volume, pause or stop.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    // From data: start playing when the scene starts.
    bool playOnAwake = false;

    void start() override;
    void onDestroy() override;

  private:
    audio_detail::Voice* voice();

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    AudioGroup group_ = AudioGroup::Effects;
    std::unique_ptr<audio_detail::Voice> voice_;
    bool voiceTried_ = false;
    bool playedOneShots_ = false;
};

}  // namespace engine

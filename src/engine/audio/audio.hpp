#pragma once
// The audio service of a world: the sound device, fire-and-forget sounds, and the mixing
// that a headless run does in step with its frames (and can record into a WAV file). The
// speakers and a recording get the same master chain: the game's levels, then the limiter.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_settings.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace audio_detail {
class Device;
class MasterChain;
struct MixLevels;
class Speakers;
class Voice;
class WavFile;
}  // namespace audio_detail

class Audio : public Subsystem {
  public:
    enum class Output {
        Speakers,  // the system's output, real time (it pulls the mix as it plays)
        Loopback,  // mixed frame by frame (headless, recorded or not)
        None,      // nothing to play on at all
    };
    static constexpr int kSampleRate = 44100;
    // Loudest the speakers and a recording get, in dBFS: a little under -1 so 16-bit
    // rounding stays below.
    static constexpr float kCeilingDb = -1.2f;

    // Plays at `world`'s volumes. live: try the system's device first (a window run); else
    // mix frame by frame. recordTo: a WAV file of everything mixed (implies mixing frame by frame).
    Audio(World& world, bool live, const std::string& recordTo);
    ~Audio() override;

    Output output() const { return output_; }
    int sampleRate() const;
    // Stereo frames of sound time so far, mixed or (nobody listening) counted (loopback only).
    long framesRendered() const { return rendered_; }

    // Plays a clip once on its own voice. With an owner (the audio source that played it),
    // the sound follows the owner's pitch and ends when the owner is destroyed.
    void playOneShot(const AudioClipPtr& clip, float gain, float pitch, AudioGroup group,
                     Ref<Component> owner = {});
    // Number of one-shots still sounding.
    int oneShotsPlaying() const;
    void setOneShotPitch(const Component& owner, float pitch);

    // Keeps every mixed frame (interleaved stereo floats) for inspection.
    void setCapture(bool on);
    const std::vector<float>& captured() const { return captured_; }
    void clearCaptured() { captured_.clear(); }

    // Random choices of the sound player, apart from the game's generator so a sound
    // never changes how a game plays out.
    std::mt19937& variation() { return variation_; }

    // Hands a clip to the sound device now rather than on its first play.
    void preload(const AudioClipPtr& clip);

    // For audio sources: a voice on this service's device.
    std::unique_ptr<audio_detail::Voice> makeVoice(AudioGroup group);

    void render(World& world, float dt) override;
    void objectDestroyed(SceneObject& obj) override;

  private:
    struct OneShot;
    void mix(long frames);
    void openSpeakers(const audio_detail::MixLevels& levels);
    void record(const std::string& file);
    void updateSilence();
    void applySettings();

    std::shared_ptr<audio_detail::Device> device_;
    std::unique_ptr<audio_detail::MasterChain> chain_;
    std::unique_ptr<audio_detail::Speakers> speakers_;  // pulls chain_ on its own thread
    std::unique_ptr<audio_detail::WavFile> wav_;
    std::vector<std::unique_ptr<OneShot>> oneShots_;
    std::vector<float> scratch_;
    std::vector<float> captured_;
    Output output_ = Output::None;
    bool capture_ = false;
    long rendered_ = 0;
    double startTime_ = 0;
    bool started_ = false;
    const AudioSettings& settings_;
    unsigned settingsRevision_ = 0;
    std::mt19937 variation_{20240611u};
};

}  // namespace engine

#pragma once
// The OpenAL device behind the audio service (internal: only audio .cpp files use it).
// A live device plays in real time; a loopback device mixes only when asked, so a headless
// run renders exactly the frames it simulated.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_settings.hpp"
#include "engine/audio/master_bus.hpp"

namespace engine::audio_detail {

// What the device asks of each voice playing on it (Voice, voice.hpp, is the one kind).
class DeviceVoice {
  public:
    // The voice's own clock takes over from the mixer (silent) or hands back to it.
    virtual void handOver(bool toPlayhead) = 0;
    // Moves the voice's own clock on by frames the device did not mix.
    virtual void advance(long frames, int deviceRate) = 0;
    // A streamed clip: queues the blocks decoded since.
    virtual void topUp() = 0;
    // Re-reads the volume settings.
    virtual void applyGain() = 0;
    // The streamed clip on its queue; null when none.
    virtual const AudioClip* streaming() const = 0;

  protected:
    ~DeviceVoice() = default;
};

class Device {
  public:
    // The system's default output, played by OpenAL itself (OpenAL's own limiter on): only
    // where it cannot mix on request (the browser). Null when there is none.
    static std::unique_ptr<Device> openLive(const MixLevels& levels);
    // A device mixed on request into raw stereo 32-bit float, no limiter: what is mixed is
    // what comes out, so clipping shows. The speakers and recordings both take their sound
    // from one (through the master chain). Null when OpenAL cannot.
    static std::unique_ptr<Device> openLoopback(int sampleRate, const MixLevels& levels);
    static bool canMixOnRequest();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool loopback() const { return loopback_; }
    int sampleRate() const { return sampleRate_; }
    const MixLevels& levels() const { return levels_; }
    // Makes this device's context the current one (several worlds may have their own).
    void bind() const;
    // Mixes `frames` stereo frames into out (2 floats each). Loopback only; any thread (the
    // speakers pull from their own).
    void render(float* out, int frames);

    // A loopback device nobody listens to does not mix: its voices' playheads move on
    // instead, by the same frames, and answer what is playing. Switching hands over.
    void setSilent(bool silent);
    bool silent() const { return silent_; }
    void advance(long frames);
    void enlist(DeviceVoice* v) { voices_.push_back(v); }
    void dismiss(DeviceVoice* v);

    // The buffer holding the clip on this device, uploaded on first use; 0 when it cannot.
    unsigned buffer(const AudioClipPtr& clip);
    // The buffers of a streamed clip's blocks decoded so far, uploaded as they come.
    const std::vector<unsigned>& blockBuffers(const AudioClipPtr& clip);
    // A voice let go of a streamed clip: once no voice streams it, its buffers are freed
    // and the clip is let go too (a later play streams it again from its file).
    void dropBlocks(const AudioClip& clip);
    // Lets every voice queue the blocks decoded since the last frame.
    void topUpVoices();
    // Takes the player's volumes, and every voice plays by them from now on.
    void applyGains(const AudioSettings& settings);
    // The player's volume of a group (group times master), as last applied.
    float playerGain(AudioGroup group) const { return group == AudioGroup::Music ? musicGain_ : effectsGain_; }
    // A new source; 0 when the device has no more.
    unsigned newSource();
    void deleteSource(unsigned source);

  private:
    Device() = default;
    bool createContext(const int* attributes, const MixLevels& levels);

    void* device_ = nullptr;
    void* context_ = nullptr;
    bool loopback_ = false;
    bool silent_ = false;
    int sampleRate_ = 0;
    std::vector<DeviceVoice*> voices_;
    MixLevels levels_;
    float musicGain_ = 1, effectsGain_ = 1;
    unsigned upload(const AudioClip& clip, const std::vector<std::int16_t>& pcm);

    // Clips are kept alive while their buffers exist, so the pointer stays a valid key
    // (a streamed clip's until dropBlocks).
    std::map<const AudioClip*, std::pair<AudioClipPtr, unsigned>> buffers_;
    std::map<const AudioClip*, std::pair<AudioClipPtr, std::vector<unsigned>>> blocks_;
};

}  // namespace engine::audio_detail

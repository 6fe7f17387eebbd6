#pragma once
// Audio clips: decoded 16-bit PCM, loaded once per file by resource path and shared.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip_limits.hpp"
#include "engine/scene/field_codec.hpp"

namespace engine {
namespace audio {
class ClipStream;
}

struct AudioClip {
  private:
    mutable long handedFrames_ = -1;  // frames() once the samples were handed over

  public:
    // The file name without folder and extension ("BGM-MainMenu").
    std::string name;
    int sampleRate = 44100;
    // 1 (mono) or 2 (stereo, interleaved).
    int channels = 1;
    // Handed over once a sound device holds them (so they are stored once): emptied then,
    // and decoded again from `file` should another device need them.
    mutable std::vector<std::int16_t> samples;
    // A long sound streams instead: decoded in blocks from the frame loop, samples empty.
    std::shared_ptr<audio::ClipStream> stream;
    // Where it was decoded from; empty for a clip made in code (which keeps its samples).
    std::string file;

    long frames() const;
    // The samples, decoded again when a device took them; empty when that fails.
    const std::vector<std::int16_t>& pcm() const;
    // Called by a device that now holds the samples.
    void handedOver() const;
    // Known by its length only until the samples are asked for (then decoded from `file`).
    void deferSamples(long frames) const {
        handedFrames_ = frames;
        std::vector<std::int16_t>().swap(samples);
    }
    float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / sampleRate : 0; }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

namespace audio {

// The clip at a resource path ("Sounds/BGM/BGM-MainMenu" finds .ogg, then .wav); decoded on
// the first request and cached (a streamed one only while something holds it). Null when
// there is no such file; a damaged file logs once.
AudioClipPtr loadClip(const std::string& resourcePath);
// A run nobody listens to needs a short sound's length, not its samples: while this is on,
// loadClip takes the length from the file's header and leaves the decoding to the first use.
void decodeOnFirstUse(bool on);
// Decodes a file outside the cache; null (and one log line) when it cannot be read.
// (loadClip streams long files instead, see clip_stream.hpp.)
AudioClipPtr decodeFile(const std::string& file);
// A clip made in code (tools and tests).
AudioClipPtr makeClip(std::string name, int sampleRate, int channels,
                      std::vector<std::int16_t> samples);
// Forgets every cached clip (a changed asset folder in tests).
void clearClipCache();

}  // namespace audio

// A clip field in data is its resource path.
template <>
struct FieldCodec<AudioClipPtr> {
    static bool read(const nlohmann::json& j, AudioClipPtr& out, LoadContext& ctx);
};

}  // namespace engine

#pragma once
// The system's sound output (internal: only audio .cpp files use it). It asks for sound on
// its own thread, a block at a time, and gets it from the master chain.
#include <functional>
#include <memory>

namespace engine::audio_detail {

// Fills `frames` interleaved stereo frames; called on the output's thread.
using Pull = std::function<void(float* interleaved, long frames)>;

class Speakers {
  public:
    virtual ~Speakers() = default;
};

// The default output at `sampleRate`, stereo float, pulling as it plays; null when the
// system has none.
std::unique_ptr<Speakers> openSpeakers(int sampleRate, Pull pull);

// What opens the speakers: SDL's audio output unless replaced (tests, which have no sound
// card, pull by hand); an empty function puts SDL's back.
using SpeakersOpener = std::function<std::unique_ptr<Speakers>(int sampleRate, Pull pull)>;
void setSpeakersOpener(SpeakersOpener opener);

}  // namespace engine::audio_detail

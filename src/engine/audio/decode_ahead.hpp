#pragma once
// Sounds decoded ahead of their first play, one a frame: whoever knows which clips will be
// wanted (the sound databases) queues a job per clip, and the audio service runs them.
#include <functional>

namespace engine {
class Audio;
}

namespace engine::audio {

// A job gets the audio service that runs it and says whether it decoded anything (a clip
// already there costs the frame nothing).
using DecodeJob = std::function<bool(Audio&)>;
void decodeLater(DecodeJob job);
// Runs queued jobs until one decoded a clip (the audio service calls it every frame).
void decodeNextQueued(Audio& by);
// Drops every queued job (the databases they point into are forgotten).
void clearDecodeQueue();

}  // namespace engine::audio

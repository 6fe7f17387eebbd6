#pragma once
// What a sound file may hold, shared by the whole-file decoder and the stream.
namespace engine::audio {

// The longest sound decoded: ten minutes at 48 kHz. Past it a file counts as damaged.
inline constexpr long kMaxClipFrames = 10L * 60 * 48000;

}  // namespace engine::audio

#pragma once
// Reads a RIFF WAV file held in memory: 16-bit PCM, mono or stereo (internal to audio).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
    std::string error;                  // empty when the file was read
};

WavData readWav(std::span<const unsigned char> bytes);

}  // namespace engine::audio

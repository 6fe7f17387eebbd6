/*
 * Walks the chunks of a WAV file in memory, skipping unknown ones, until the first data chunk is
 * turned into samples and returned. The format chunk has to come earlier, because its channel
 * count decides how many bytes make a frame. Each refusal returns a fresh result holding just the
 * error, so no half-read values get out.
 */
#include "engine/audio/wav_reader.hpp"

#include <algorithm>

namespace engine::audio {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
bool tagIs(const unsigned char* p, const char* tag) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}
WavData failed(const char* why) {
    WavData w;
    w.error = why;
    return w;
}

}  // namespace

WavData readWav(std::span<const unsigned char> bytes) {
    if (bytes.size() < 12 || !tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE"))
        return failed("not a WAV file");
    WavData w;
    bool haveFormat = false;
    // Chunks are word-aligned; a chunk claiming more than the file holds is cut to what is there.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        // The loop condition leaves room for the 8 header bytes, so this cannot wrap: in 100
        // bytes, a chunk at 36 claiming 500 gets 100 - 36 - 8 = 56.
        const std::size_t size = std::min<std::size_t>(le32(chunk + 4), bytes.size() - at - 8);
        const unsigned char* body = chunk + 8;
        if (tagIs(chunk, "fmt ")) {
            if (size < 16) return failed("its format chunk is too short");
            if (le16(body) != 1 || le16(body + 14) != 16) return failed("only 16-bit PCM is supported");
            w.channels = le16(body + 2);
            w.sampleRate = static_cast<int>(le32(body + 4));
            if (w.channels < 1 || w.channels > 2) return failed("want mono or stereo");
            if (w.sampleRate <= 0) return failed("no sample rate");
            haveFormat = true;
        } else if (tagIs(chunk, "data")) {
            if (!haveFormat) return failed("the data comes before the format");
            // Whole frames only: 10 bytes of stereo give 10 / 4 = 2 frames, so 4 samples, and the
            // last 2 bytes are dropped.
            const std::size_t frames = size / (2u * static_cast<std::size_t>(w.channels));
            w.samples.resize(frames * static_cast<std::size_t>(w.channels));
            for (std::size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = static_cast<std::int16_t>(le16(body + 2 * i));
            if (w.samples.empty()) return failed("it holds no sound");
            return w;
        }
        at += 8 + size + (size & 1);
    }
    return failed(haveFormat ? "it holds no sound" : "it has no format chunk");
}

}  // namespace engine::audio

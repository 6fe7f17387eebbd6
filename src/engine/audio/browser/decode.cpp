// Sound files in the browser build: Ogg Vorbis through stb_vorbis, WAV through our reader
// (the desktop build decodes both with libsndfile).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/wav_reader.hpp"
#include "engine/core/log.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine::audio {
namespace {

std::vector<unsigned char> readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

AudioClipPtr fromVorbis(const std::string& file, const std::vector<unsigned char>& bytes) {
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &channels, &rate, &pcm);
    if (frames <= 0 || !pcm) {
        log::warn("Cannot decode audio file {0}: not a readable Ogg Vorbis stream", file);
        return nullptr;
    }
    std::vector<std::int16_t> samples(pcm, pcm + static_cast<std::size_t>(frames) * channels);
    std::free(pcm);
    if (channels < 1 || channels > 2) {
        log::warn("Cannot decode audio file {0}: {1} channels (want mono or stereo)", file, channels);
        return nullptr;
    }
    return makeClip(std::filesystem::path(file).stem().string(), rate, channels, std::move(samples));
}

}  // namespace

AudioClipPtr decodeFile(const std::string& file) {
    const auto bytes = readBytes(file);
    if (bytes.empty()) {
        log::warn("Cannot decode audio file {0}: it cannot be read or is empty", file);
        return nullptr;
    }
    if (bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "OggS")) return fromVorbis(file, bytes);
    auto wav = readWav(bytes);
    if (!wav.error.empty()) {
        log::warn("Cannot decode audio file {0}: {1}", file, wav.error);
        return nullptr;
    }
    return makeClip(std::filesystem::path(file).stem().string(), wav.sampleRate, wav.channels,
                    std::move(wav.samples));
}

}  // namespace engine::audio

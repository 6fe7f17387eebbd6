// Sound files in the browser build: Ogg Vorbis through stb_vorbis, WAV through our reader
// (the desktop build decodes both with libsndfile).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/browser/file_bytes.hpp"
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

AudioClipPtr fromVorbis(const std::string& file, const std::vector<unsigned char>& bytes) {
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    // The result counts frames, that is samples per channel, and a negative one means an error.
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &channels, &rate, &pcm);
    if (frames <= 0 || !pcm) {
        log::warn("Cannot decode audio file {0}: not a readable Ogg Vorbis stream", file);
        return nullptr;
    }
    // The total is frames times channels: 1000 stereo frames copy 2000 values.
    std::vector<std::int16_t> samples(pcm, pcm + static_cast<std::size_t>(frames) * channels);
    // stb_vorbis allocates the output with malloc and leaves it to the caller. Freeing it before
    // the channel check covers both ways out.
    std::free(pcm);
    if (channels < 1 || channels > 2) {
        log::warn("Cannot decode audio file {0}: {1} channels (want mono or stereo)", file, channels);
        return nullptr;
    }
    return makeClip(std::filesystem::path(file).stem().string(), rate, channels, std::move(samples));
}

}  // namespace

std::vector<unsigned char> readFileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // The file was opened at its end, so tellg() is its size. A failed tellg() gives -1, which
    // becomes 0 here instead of a huge unsigned size.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    // A short read yields nothing at all, so callers do not get a partly filled buffer.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
}

// Picks the decoder by the file's first bytes, not by its extension. What does not start with the
// Ogg mark, including a file under four bytes, goes to the WAV reader, whose error text ends up in
// the log.
AudioClipPtr decodeFile(const std::string& file) {
    const auto bytes = readFileBytes(file);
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
    // The clip's name is the path's stem: "Sounds/BGM-MainMenu.wav" becomes "BGM-MainMenu".
    return makeClip(std::filesystem::path(file).stem().string(), wav.sampleRate, wav.channels,
                    std::move(wav.samples));
}

}  // namespace engine::audio

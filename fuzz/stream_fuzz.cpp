// Any bytes as a long sound that streams (music): refused, or opened and decoded block by
// block to its end, never past the bound; a block handed over and asked for again decodes
// to the same samples it had.
#include "fuzz_support.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_stream.hpp"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::audio::ClipStream;
    fuzz::setUpOnce();
    const bool wav = size >= 4 && std::memcmp(data, "RIFF", 4) == 0;
    std::string file = fuzz::scratchFile(data, size, wav ? ".wav" : ".ogg");
    auto stream = ClipStream::openLong(file);
    if (!stream) return 0;
    if (stream->channels() < 1 || stream->channels() > 2 || stream->sampleRate() <= 0) __builtin_trap();
    for (long i = 0; i <= engine::audio::kMaxClipFrames / ClipStream::kBlockFrames && stream->decodeBlock(); ++i) {
    }
    if (!stream->done()) __builtin_trap();
    long decoded = 0;
    for (const auto& block : stream->blocks()) decoded += static_cast<long>(block.size()) / stream->channels();
    if (decoded > engine::audio::kMaxClipFrames || decoded > stream->frames()) __builtin_trap();
    for (std::size_t i = 0; i < stream->blocks().size(); ++i) {
        const std::vector<std::int16_t> first = stream->blocks()[i];
        stream->release(i);
        if (stream->block(i) != first) __builtin_trap();
    }
    return 0;
}

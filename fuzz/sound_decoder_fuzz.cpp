// Any bytes as a sound file (Ogg or WAV, by their first bytes): decoded or refused with one
// line, never sized from what the header claims.
#include "fuzz_support.hpp"

#include "engine/audio/audio_clip.hpp"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    const bool wav = size >= 4 && std::memcmp(data, "RIFF", 4) == 0;
    std::string file = fuzz::scratchFile(data, size, wav ? ".wav" : ".ogg");
    engine::AudioClipPtr clip = engine::audio::decodeFile(file);
    if (clip && (clip->channels < 1 || clip->channels > 2 || clip->frames() > engine::audio::kMaxClipFrames))
        __builtin_trap();
    return 0;
}

// Any bytes as a sound database: entries are taken or left out with a line each, and what
// is taken is playable (clips named, volume in 0..1, a positive finite pitch range).
#include "fuzz_support.hpp"

#include "engine/audio/sound_database.hpp"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    nlohmann::json j = fuzz::json(data, size);
    if (j.is_discarded()) return 0;
    engine::SoundDatabase db = engine::SoundDatabase::parse("Fuzz", j);
    for (auto& [name, e] : db.sounds) {
        if (e.clips.empty() || !(e.volume >= 0 && e.volume <= 1)) __builtin_trap();
        if (!(e.pitchMin > 0) || !std::isfinite(e.pitchMax) || e.pitchMin > e.pitchMax) __builtin_trap();
    }
    return 0;
}

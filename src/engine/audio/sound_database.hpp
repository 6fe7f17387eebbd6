#pragma once
// A sound database: named sounds, each one or more clips with a volume and a pitch range,
// read from assets/Sounds/<database>.json.
#include <map>

#include "engine/audio/audio_clip.hpp"
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SoundEntry {
    // Resource paths; one is picked at random on each play.
    std::vector<std::string> clips;
    // The decoded clips, by the same index, once loaded (ahead of play, or on the first play).
    std::vector<AudioClipPtr> loaded;
    float volume = 1;
    float pitchMin = 1;
    float pitchMax = 1;
};

struct SoundDatabase {
    std::string name;
    std::map<std::string, SoundEntry, std::less<>> sounds;

    // Reads the database's JSON; a bad entry is logged and left out, the rest stays usable.
    static SoundDatabase parse(const std::string& name, const nlohmann::json& j);
};

}  // namespace engine

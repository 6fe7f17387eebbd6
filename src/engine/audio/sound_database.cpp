/*
 * Turns parsed JSON into entries ready to play. parse gives each value to readEntry with a fresh
 * entry; the first problem found comes back as text, and the half-filled entry is dropped with it.
 * A root that is not an object yields a named database with no sounds.
 */
#include "engine/audio/sound_database.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/field_codec.hpp"

namespace engine {
namespace {

// Fills e from one entry; returns what is wrong, empty when it is good.
std::string readEntry(const nlohmann::json& j, SoundEntry& e) {
    if (!j.is_object()) return "not an object";
    auto clips = j.find("clips");
    if (clips == j.end()) return "no \"clips\"";
    // A single path is taken as a list of one.
    if (clips->is_string())
        e.clips.push_back(clips->get<std::string>());
    else if (!clips->is_array())
        return "\"clips\" is not a list";
    else
        for (auto& c : *clips) {
            if (!c.is_string()) return "\"clips\" holds something that is not a path";
            e.clips.push_back(c.get<std::string>());
        }
    // Sounds::play draws an index up to size() - 1, which would wrap around on an empty list.
    if (e.clips.empty()) return "\"clips\" is empty";
    // One null slot per path: play and prefetch index both lists with the same number.
    e.loaded.resize(e.clips.size());
    if (auto v = j.find("volume"); v != j.end()) {
        if (!v->is_number()) return "\"volume\" is not a number";
        // Out of range is clamped, not refused: 1.5 becomes 1.
        e.volume = static_cast<float>(std::clamp(v->get<double>(), 0.0, 1.0));
    }
    if (auto p = j.find("pitch"); p != j.end()) {
        bool pair = p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number();
        if (!pair) return "\"pitch\" is not [min, max]";
        float a = 0, b = 0;
        // Written as !(a > 0) so that NaN fails too.
        if (!floatFrom((*p)[0], a) || !floatFrom((*p)[1], b) || !(a > 0) || !(b > 0))
            return "\"pitch\" must be above 0";
        // Either order is accepted: [1.2, 0.9] gives 0.9 to 1.2, as the random draw needs its
        // minimum first.
        e.pitchMin = std::min(a, b);
        e.pitchMax = std::max(a, b);
    }
    return {};
}

}  // namespace

SoundDatabase SoundDatabase::parse(const std::string& name, const nlohmann::json& j) {
    SoundDatabase db;
    db.name = name;
    if (!j.is_object()) return db;
    for (auto& [key, value] : j.items()) {
        SoundEntry e;
        std::string problem = readEntry(value, e);
        if (!problem.empty()) {
            log::warn("Sound database \"{0}\": sound \"{1}\" is left out: {2}", name, key, problem);
            continue;
        }
        db.sounds.emplace(key, std::move(e));
    }
    return db;
}

}  // namespace engine

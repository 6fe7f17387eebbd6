#include "engine/audio/sounds.hpp"

#include <map>
#include <optional>
#include <random>
#include <set>

#include "engine/audio/audio.hpp"
#include "engine/audio/decode_ahead.hpp"
#include "engine/audio/sound_database.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"

namespace engine {
namespace {

struct Cache {
    // Keyed by asset folder and database name; nullopt remembers a missing database.
    std::map<std::string, std::optional<SoundDatabase>> databases;
    // Each miss is told once, not on every tap.
    std::set<std::string> reported;
};

Cache& cache() {
    static Cache c;
    return c;
}

template <class... A>
void reportOnce(const std::string& key, fmt::format_string<A...> f, A&&... args) {
    if (!cache().reported.insert(key).second) return;
    log::warn(f, std::forward<A>(args)...);
}

SoundDatabase* database(std::string_view name) {
    std::string key = Resources::root() + "\n" + std::string(name);
    auto [it, fresh] = cache().databases.try_emplace(key);
    if (!fresh) return it->second ? &*it->second : nullptr;
    std::string file = "Sounds/" + std::string(name) + ".json";
    JsonFile j = Resources::readJsonFile(file);
    if (j.status == JsonFile::Status::Missing)
        log::warn("Sound database \"{0}\" not found ({1}); its sounds stay silent", name, file);
    if (j.status != JsonFile::Status::Parsed) return nullptr;  // an unusable file was reported
    if (!j.json.is_object()) {
        log::warn("Sound database \"{0}\" is not a JSON object; its sounds stay silent", name);
        return nullptr;
    }
    it->second = SoundDatabase::parse(std::string(name), j.json);
    return &*it->second;
}

}  // namespace

bool Sounds::play(World& world, std::string_view databaseName, std::string_view name, float volumeScale,
                  float pitchScale) {
    Audio* audio = world.subsystem<Audio>();
    if (!audio) return false;
    SoundDatabase* db = database(databaseName);
    if (!db) return false;
    auto it = db->sounds.find(name);
    if (it == db->sounds.end()) {
        reportOnce(std::string(databaseName) + "\n" + std::string(name),
                   "Sound database \"{0}\" has no sound \"{1}\"", databaseName, name);
        return false;
    }
    SoundEntry& e = it->second;
    auto& rng = audio->variation();
    std::size_t pick = std::uniform_int_distribution<std::size_t>(0, e.clips.size() - 1)(rng);
    float pitch = e.pitchMin == e.pitchMax
                      ? e.pitchMin
                      : std::uniform_real_distribution<float>(e.pitchMin, e.pitchMax)(rng);
    const std::string& path = e.clips[pick];
    AudioClipPtr& clip = e.loaded[pick];
    if (!clip) clip = audio::loadClip(path);
    if (!clip) {
        // A file that is there but cannot be decoded was reported by the decoder.
        if (Resources::findFile(path, {".ogg", ".wav"})) return false;
        // Silent until it has arrived, and no fault.
        if (Resources::onTheWay(path, {".ogg", ".wav"})) return false;
        reportOnce(Resources::root() + "\n" + path,
                   "Sound \"{0}\" of database \"{1}\": no audio file \"{2}\"", name, databaseName,
                   path);
        return false;
    }
    audio->playOneShot(clip, e.volume * volumeScale, pitch * pitchScale, AudioGroup::Effects);
    return true;
}

namespace {
// Decodes one clip of an entry ahead of its first play. One still on its way (the browser
// fetches the sounds after the first frame) is looked for again later, once a frame.
bool decodeAhead(SoundEntry* e, std::size_t i, Audio& audio) {
    if (e->loaded[i]) return false;
    e->loaded[i] = audio::loadClip(e->clips[i]);
    if (!e->loaded[i] && Resources::onTheWay(e->clips[i], {".ogg", ".wav"})) {
        audio::decodeLater([e, i](Audio& a) { return decodeAhead(e, i, a); });
        return true;
    }
    // On the device at once: kept there only, and the first play uploads nothing.
    audio.preload(e->loaded[i]);
    return true;
}
}  // namespace

void Sounds::prefetch(std::string_view name) {
    SoundDatabase* db = database(name);
    if (!db) return;
    for (auto& [key, entry] : db->sounds)
        for (std::size_t i = 0; i < entry.clips.size(); ++i)
            audio::decodeLater([e = &entry, i](Audio& a) { return decodeAhead(e, i, a); });
}

void Sounds::forget() {
    audio::clearDecodeQueue();
    cache().databases.clear();
    cache().reported.clear();
}

}  // namespace engine

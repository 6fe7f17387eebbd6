/*
 * Turns clip JSON into constant Clip objects and caches them by path. loadClip() reads the file
 * and hands it to parseClip(), which builds the clip through nested readers for tracks, keys and
 * marks. A reader that meets bad data throws, and parseClip() turns this into a log line and a
 * null result, so no half-read clip gets out. Keys and marks leave here sorted by time, which the
 * clip player relies on.
 */
#include "engine/ui/clip.hpp"

#include "engine/scene/resources.hpp"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct ParseError {
    std::string what;
};

ClipProperty propertyFrom(const std::string& name) {
    // The bound is the number of ClipProperty values; a property added to the enum needs it
    // raised, or its name is rejected.
    for (int i = 0; i < 6; ++i)
        if (enumName(static_cast<ClipProperty>(i)) == name) return static_cast<ClipProperty>(i);
    throw ParseError{"unknown property \"" + name + "\""};
}

float number(const nlohmann::json& j, const char* what) {
    float v = 0;
    if (!floatFrom(j, v)) throw ParseError{std::string("expected a number in the float range for ") + what};
    return v;
}

ClipKey readKey(const nlohmann::json& j) {
    if (!j.is_object()) throw ParseError{"a key must be an object {\"t\", \"v\"}"};
    ClipKey k;
    k.time = number(j.value("t", nlohmann::json()), "\"t\"");
    const auto& v = j.contains("v") ? j["v"] : nlohmann::json();
    if (v.is_boolean()) {
        k.value[0] = v.get<bool>() ? 1.0f : 0.0f;
    } else if (v.is_array()) {
        // ClipKey holds three values, so a longer array would write past them.
        if (v.empty() || v.size() > 3) throw ParseError{"\"v\" takes 1 to 3 numbers"};
        k.count = static_cast<int>(v.size());
        for (int i = 0; i < k.count; ++i) k.value[i] = number(v[i], "\"v\"");
    } else {
        k.value[0] = number(v, "\"v\"");
    }
    // An "ease" that is not a string is passed over and the key stays linear; an unknown name
    // rejects the clip.
    if (auto it = j.find("ease"); it != j.end() && it->is_string()) {
        bool known = false;
        k.ease = easeFromName(it->get<std::string>().c_str(), &known);
        if (!known) throw ParseError{"unknown ease \"" + it->get<std::string>() + "\""};
    }
    return k;
}

ClipTrack readTrack(const nlohmann::json& j) {
    if (!j.is_object()) throw ParseError{"a track must be an object"};
    ClipTrack t;
    t.target = j.value("target", "");
    t.property = propertyFrom(j.value("property", ""));
    t.relative = j.value("relative", false);
    // The length computation and the player take the first and last key without checking, so an
    // empty list is refused here.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        throw ParseError{"a track needs \"keys\""};
    for (auto& k : j["keys"]) t.keys.push_back(readKey(k));
    // Stable, so keys sharing a time keep their file order: the last of them takes over from that
    // time on, which gives a jump.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return t;
}

ClipMark readMark(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("hook") || !j["hook"].is_string())
        throw ParseError{"a mark needs a \"hook\""};
    ClipMark m;
    m.time = number(j.value("t", nlohmann::json()), "\"t\"");
    m.hook = j["hook"].get<std::string>();
    m.target = j.value("target", "");
    if (auto it = j.find("arg"); it != j.end()) {
        if (it->is_number()) floatFrom(*it, m.arg.number);
        else if (it->is_string()) m.arg.text = it->get<std::string>();
    }
    return m;
}

Clip read(const nlohmann::json& j, const std::string& name) {
    if (!j.is_object()) throw ParseError{"a clip must be a JSON object"};
    Clip c;
    c.path = name;
    c.loop = j.value("loop", false);
    if (auto it = j.find("tracks"); it != j.end())
        for (auto& t : *it) c.tracks.push_back(readTrack(t));
    if (auto it = j.find("marks"); it != j.end())
        for (auto& m : *it) c.marks.push_back(readMark(m));
    std::stable_sort(c.marks.begin(), c.marks.end(), [](auto& a, auto& b) { return a.time < b.time; });
    float end = 0;
    // Keys are sorted, so the last is the latest: keys up to 0.3 and a mark at 0.4 give a length
    // of 0.4 when none is authored.
    for (auto& t : c.tracks) end = std::max(end, t.keys.back().time);
    for (auto& m : c.marks) end = std::max(end, m.time);
    c.length = j.contains("length") ? number(j["length"], "\"length\"") : end;
    if (c.length < 0) {
        log::error("Animation \"{0}\": \"length\" is negative; it ends with its last key instead", name);
        c.length = end;
    }
    return c;
}

}  // namespace

ClipPtr parseClip(const nlohmann::json& j, const std::string& name) {
    try {
        return std::make_shared<const Clip>(read(j, name));
    } catch (const ParseError& e) {
        log::error("Animation \"{0}\": {1}", name, e.what);
    } catch (const nlohmann::json::exception& e) {
        // The JSON library throws when a field has the wrong type, such as a text for "loop".
        log::error("Animation \"{0}\": {1}", name, e.what());
    }
    return nullptr;
}

ClipPtr loadClip(const std::string& path) {
    static std::map<std::string, ClipPtr> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    JsonFile j = Resources::readJsonFile(path + ".json");
    ClipPtr clip;
    if (j.status == JsonFile::Status::Missing) log::error("Animation \"{0}\": no such clip", path);
    if (j.status == JsonFile::Status::Parsed) clip = parseClip(j.json, path);
    // Failures are cached too, as null, so a bad clip is not read again at the next request.
    cache[path] = clip;
    return clip;
}

}  // namespace engine

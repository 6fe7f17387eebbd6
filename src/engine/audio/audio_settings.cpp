#include "engine/audio/audio_settings.hpp"

#include "engine/core/text_file.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct State {
    float master = 1, music = 1, effects = 1;
    unsigned revision = 1;
    std::filesystem::path file;
};

State& state() {
    static State s;
    return s;
}

float clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

float& slot(AudioGroup g) {
    return g == AudioGroup::Music ? state().music : state().effects;
}

void save() {
    State& s = state();
    if (s.file.empty()) return;
    nlohmann::json j{{"master", s.master}, {"music", s.music}, {"effects", s.effects}};
    std::ofstream out(s.file, std::ios::trunc);
    if (!(out << j.dump(2) << '\n'))
        log::warn("Cannot save the volume settings to {0}", s.file.string());
}

float readVolume(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? clamp01(it->get<float>()) : 1.0f;
}

void load(const std::filesystem::path& file) {
    TextFile text = readTextFile(file);
    if (text.status == TextFile::Status::Missing) return;
    if (!text.ok()) {
        log::warn("Volume settings {0} {1}; using full volume", file.string(), text.problem);
        return;
    }
    auto j = nlohmann::json::parse(text.text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log::warn("Volume settings {0} are damaged; using full volume", file.string());
        return;
    }
    state().master = readVolume(j, "master");
    state().music = readVolume(j, "music");
    state().effects = readVolume(j, "effects");
}

}  // namespace

float AudioSettings::master() {
    return state().master;
}
float AudioSettings::volume(AudioGroup group) {
    return slot(group);
}
float AudioSettings::gain(AudioGroup group) {
    return slot(group) * state().master;
}
unsigned AudioSettings::revision() {
    return state().revision;
}

void AudioSettings::setMaster(float v) {
    state().master = clamp01(v);
    ++state().revision;
    save();
}

void AudioSettings::setVolume(AudioGroup group, float v) {
    slot(group) = clamp01(v);
    ++state().revision;
    save();
}

void AudioSettings::reset() {
    State& s = state();
    s.master = s.music = s.effects = 1;
    ++s.revision;
}

void AudioSettings::bindFile(const std::filesystem::path& file) {
    reset();
    state().file = file;
    if (!file.empty()) load(file);
}

}  // namespace engine

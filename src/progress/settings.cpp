/*
 * Holds one player's options and keeps them in step with the world's volumes, its display and a
 * JSON file. Built with a folder, Settings reads the file, pushes the volumes out, subscribes to
 * the display and then asks for full screen. Most setters store the value and end in changed(),
 * which bumps the revision and writes the whole file. Full screen goes round through the display
 * instead: its setter only asks, and the display's signal brings the value back to be stored. An
 * empty file_ turns writing off and leaves the rest working.
 */
#include "progress/settings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/scene/world_setups.hpp"
#include "engine/audio/audio_settings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/text_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/display.hpp"
#include "engine/scene/world.hpp"
#include "progress/folder_lock.hpp"

namespace {

// A float's own shortest decimal ("0.4", not the double 0.4000000059604645): the file is
// for people to read too, and it reads back as the very same float.
double asWritten(float v) {
    // Parsed back to a double because that is what the JSON library prints: 0.4f formats as "0.4",
    // strtod gives the double nearest to 0.4, and dump() writes 0.4 again.
    return std::strtod(fmt::format("{0}", v).c_str(), nullptr);
}

// Used for bool and float only; the second branch casts to float and limits to 0..1, so a number
// with another range cannot go through it. A wrong type gives the fallback without throwing: a
// volume of "loud" keeps the default, 7.5 becomes 1 and -2 becomes 0.
template <class T>
T read(const nlohmann::json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) return it->is_boolean() ? it->get<bool>() : fallback;
    // Read wide: a float would overflow on a huge number before the clamp.
    else return it->is_number() ? static_cast<float>(std::clamp(it->get<double>(), 0.0, 1.0)) : fallback;
}

// A missing file is a first start; a damaged one costs the options, never the game.
SettingsValues readFile(const std::filesystem::path& file) {
    SettingsValues defaults;
    engine::TextFile text = engine::readTextFile(file);
    if (text.status == engine::TextFile::Status::Missing) return defaults;
    if (!text.ok()) {
        engine::log::warn("Options file {0} {1}; using the defaults", file.string(), text.problem);
        return defaults;
    }
    engine::ParsedJson parsed = engine::parseJson(text.text);
    if (parsed.tooDeep) {
        engine::log::warn("Options file {0} {1}; using the defaults", file.string(), parsed.problem);
        return defaults;
    }
    if (!parsed.ok() || !parsed.json.is_object()) {
        engine::log::warn("Options file {0} is damaged; using the defaults", file.string());
        return defaults;
    }
    const nlohmann::json& j = parsed.json;
    // Filled by position, so the order must match the fields of SettingsValues. The last four are
    // all bools, and two of them swapped would still compile.
    return {read(j, "musicVolume", defaults.musicVolume), read(j, "effectsVolume", defaults.effectsVolume),
            read(j, "reduceMotion", defaults.reduceMotion), read(j, "fullScreen", defaults.fullScreen),
            read(j, "relaxedTimers", defaults.relaxedTimers), read(j, "vibration", defaults.vibration)};
}

}  // namespace

Settings::Settings(engine::World& world, const std::filesystem::path& folder)
    : world_(world),
      values_(folder.empty() ? SettingsValues{} : readFile(folder / FILE_NAME)),
      file_(folder.empty() ? std::filesystem::path() : folder / FILE_NAME) {
    applyVolumes();
    // values_ already holds the wanted state here, so a signal that merely confirms it is dropped
    // by keepFullScreen and does not rewrite the file at start.
    hearFullScreen();
    engine::display(world).setFullScreen(values_.fullScreen);
}

// file_ stays empty, so save() returns at once, but the display is still heard and values_ follows
// it.
Settings::Settings(engine::World& world, Unset) : world_(world) { hearFullScreen(); }

// The callback captures this, so the object must stay at its address; the deleted copy operations
// see to that.
void Settings::hearFullScreen() {
    fullScreenHeard_ = engine::display(world_).changed.connect([this](bool on) { keepFullScreen(on); });
}

Settings& Settings::of(engine::World& world) {
    if (auto* s = world.services().find<Settings>()) return *s;
    // Plain new, because make_unique cannot reach the private constructor.
    return world.services().add(std::unique_ptr<Settings>(new Settings(world, Unset{})));
}

void Settings::save() const {
    if (file_.empty()) return;
    const SettingsValues& v = values_;
    nlohmann::json j{{"musicVolume", asWritten(v.musicVolume)},
                     {"effectsVolume", asWritten(v.effectsVolume)},
                     {"reduceMotion", v.reduceMotion},
                     {"fullScreen", v.fullScreen},
                     {"relaxedTimers", v.relaxedTimers},
                     {"vibration", v.vibration}};
    const std::string text = j.dump(2) + "\n";
    // Written beside and renamed into place, like the save: a crash mid-write keeps the old file.
    saveFile::FolderLock lock(file_.parent_path());
    FileResult written = lock.acquire();
    // Leftovers are cleared before the writer exists, so the sweep cannot meet this save's own
    // temporary file. Each step runs only if the one before succeeded, and the first failure is
    // the one logged.
    if (written) {
        saveFile::removeStaleTemporaries(file_);
        saveFile::ReplacingWriter writer(file_, *Settings::fileOps);
        written = writer.open();
        if (written) written = writer.commit({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    if (!written) engine::log::warn("Cannot save the options to {0}: {1}", file_.string(), written.message());
}

void Settings::applyVolumes() const {
    engine::AudioSettings& volumes = engine::AudioSettings::of(world_);
    volumes.setVolume(engine::AudioGroup::Music, values_.musicVolume);
    volumes.setVolume(engine::AudioGroup::Effects, values_.effectsVolume);
}

void Settings::keepFullScreen(bool on) {
    // Without this test a signal repeating the known state would bump the revision and write the
    // file again.
    if (values_.fullScreen == on) return;
    values_.fullScreen = on;
    changed();
}

void Settings::changed() {
    // Bumped before the write, so views refresh even when saving fails; the new value then still
    // holds for this run.
    ++revision_;
    save();
}

void Settings::setMusicVolume(float v) {
    values_.musicVolume = engine::clamp01(v);
    applyVolumes();
    changed();
}

void Settings::setEffectsVolume(float v) {
    values_.effectsVolume = engine::clamp01(v);
    applyVolumes();
    changed();
}

void Settings::setReduceMotion(bool on) {
    values_.reduceMotion = on;
    changed();
}

void Settings::setRelaxedTimers(bool on) {
    values_.relaxedTimers = on;
    changed();
}

void Settings::setVibration(bool on) {
    values_.vibration = on;
    changed();
}

void Settings::setFullScreen(bool on) {
    engine::display(world_).setFullScreen(on);  // heard back by keepFullScreen, which saves it
}

namespace {
[[maybe_unused]] const bool registered = [] {
    // A player's run uses their options; a headless run (tests, recordings) the defaults.
    engine::WorldSetups::add(40, [](engine::World& w, const engine::Options& o) {
        // The empty path makes a headless run neither read nor change the player's own file.
        w.services().emplace<Settings>(w, o.headless ? std::filesystem::path() : engine::dataFolder().path());
    });
    return true;
}();
}  // namespace

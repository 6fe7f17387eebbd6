/*
 * Holds a world's board settings in memory and writes them to a JSON file whenever a setter
 * changes one. The setters check first, then store, then call changed(), which raises the revision
 * and saves. load() decides where that file is, so it has to run before changes can be kept.
 * Taking part always goes with a name: the setters and readFile() both see to that, and setName()
 * never takes an empty one.
 */
#include "scores/score_settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/world_setups.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/world.hpp"
#include "scores/atomic_file.hpp"
#include "scores/player_name.hpp"
#include "scores/server_address.hpp"

namespace scores {
namespace {

// Each value is checked as its setter would check it, since the file can be edited by hand. A
// missing or refused value keeps its default, and the others are still read.
ScoreSettingsValues readFile(const std::filesystem::path& file) {
    ScoreSettingsValues v;
    engine::TextFile text = engine::readTextFile(file);
    if (!text.ok()) return v;
    const nlohmann::json j = engine::parseJson(text.text).json;
    if (!j.is_object()) {
        engine::log::warn("The board settings in {0} are damaged; taking part is off", file.string());
        return v;
    }
    const std::string name = j.value("name", std::string());
    if (ValidPlayerName(name)) v.name = name;
    const std::string server = j.value("server", std::string());
    if (server.empty() || ParseServerAddress(server)) v.server = server;
    // Depends on the name above: a file with takePart true and a bad name loads as not taking
    // part.
    v.takePart = j.value("takePart", false) && !v.name.empty();
    return v;
}

}  // namespace

ScoreSettings& ScoreSettings::of(engine::World& world) {
    if (auto* s = world.services().find<ScoreSettings>()) return *s;
    return world.services().emplace<ScoreSettings>();
}

void ScoreSettings::changed() {
    ++revision_;
    // No file means settings for this world only: the revision still rises, but nothing is
    // written.
    if (file_.empty()) return;
    const nlohmann::json j{{"takePart", values_.takePart}, {"name", values_.name}, {"server", values_.server}};
    if (!WriteFileAtomically(file_, j.dump(2) + "\n"))
        engine::log::warn("Cannot save the board settings to {0}", file_.string());
}

bool ScoreSettings::setTakePart(bool on) {
    if (on && values_.name.empty()) return false;
    if (values_.takePart == on) return true;
    values_.takePart = on;
    changed();
    return true;
}

bool ScoreSettings::setName(const std::string& name) {
    if (!ValidPlayerName(name)) return false;
    // Setting the same name again succeeds without a write or a new revision.
    if (values_.name == name) return true;
    values_.name = name;
    changed();
    return true;
}

bool ScoreSettings::setServer(const std::string& address) {
    if (!address.empty() && !ParseServerAddress(address)) return false;
    if (values_.server == address) return true;
    values_.server = address;
    changed();
    return true;
}

bool ScoreSettings::posting() const {
    return values_.takePart && !values_.name.empty() && ServerBase(values_.server).has_value();
}

void ScoreSettings::load(const std::filesystem::path& folder) {
    file_ = folder.empty() ? std::filesystem::path() : folder / FILE_NAME;
    values_ = file_.empty() ? ScoreSettingsValues{} : readFile(file_);
    ++revision_;
}

namespace {
const bool registered = [] {
    engine::WorldSetups::add(15, [](engine::World& w, const engine::Options& o) {
        // A headless run passes an empty folder, so it neither reads the player's file nor
        // overwrites it.
        w.services().emplace<ScoreSettings>().load(o.headless ? std::filesystem::path() : engine::dataFolder().path());
    });
    return true;
}();
}  // namespace

}  // namespace scores

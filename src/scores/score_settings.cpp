#include "scores/score_settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/world_setups.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "scores/atomic_file.hpp"
#include "scores/player_name.hpp"
#include "scores/server_address.hpp"

namespace scores {
namespace {

struct State {
    ScoreSettingsValues values;
    std::filesystem::path file;
    unsigned revision = 1;
};

State& state() {
    static State s;
    return s;
}

void changed() {
    State& s = state();
    ++s.revision;
    if (s.file.empty()) return;
    const nlohmann::json j{{"takePart", s.values.takePart}, {"name", s.values.name}, {"server", s.values.server}};
    if (!WriteFileAtomically(s.file, j.dump(2) + "\n"))
        engine::log::warn("Cannot save the board settings to {0}", s.file.string());
}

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
    v.takePart = j.value("takePart", false) && !v.name.empty();
    return v;
}

}  // namespace

const ScoreSettingsValues& ScoreSettings::values() { return state().values; }

bool ScoreSettings::setTakePart(bool on) {
    if (on && state().values.name.empty()) return false;
    if (state().values.takePart == on) return true;
    state().values.takePart = on;
    changed();
    return true;
}

bool ScoreSettings::setName(const std::string& name) {
    if (!ValidPlayerName(name)) return false;
    if (state().values.name == name) return true;
    state().values.name = name;
    changed();
    return true;
}

void ScoreSettings::setServer(const std::string& address) {
    if (state().values.server == address) return;
    state().values.server = address;
    changed();
}

bool ScoreSettings::posting() {
    const auto& v = values();
    return v.takePart && !v.name.empty() && ServerBase(v.server).has_value();
}

void ScoreSettings::load(const std::filesystem::path& folder) {
    State& s = state();
    s.file = folder.empty() ? std::filesystem::path() : folder / FILE_NAME;
    s.values = s.file.empty() ? ScoreSettingsValues{} : readFile(s.file);
    ++s.revision;
}

unsigned ScoreSettings::revision() { return state().revision; }

namespace {
const bool registered = [] {
    engine::WorldSetups::add(15, [](engine::World&, const engine::Options& o) {
        ScoreSettings::load(o.headless ? std::filesystem::path() : engine::dataFolder().path());
    });
    return true;
}();
}  // namespace

}  // namespace scores

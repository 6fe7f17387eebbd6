/*
 * Turns a JSON list of goals into checked Achievement entries and decides which of them a player
 * has reached. jsonFile::readList does the reading and calls readEntry for each item;
 * shippedAchievements keeps the result per asset folder. award walks such a list, asks reached
 * about the goals not yet in the records and notes the date of the new ones. A kind is a plain
 * string that has to agree between kKinds, readEntry and reached.
 */
#include "records/achievements.hpp"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"
#include "records/json_file.hpp"

namespace records {
namespace {

// A new kind needs an entry here and a branch in reached: without the entry readEntry refuses it,
// without the branch it loads but is never earned.
constexpr const char* kKinds[] = {"orders_in_game", "rank",           "games",         "orders_total",
                                  "stones_total",   "scoring_streak", "candy_in_game", "seconds_played"};

// F is 0, S is 6: a higher number is a better rank; -1 for no rank.
int rankValue(const std::string& letter) {
    // The position in this string is the value, so "B" gives 4. The length test keeps "AS" from
    // counting as an A.
    static const std::string order = "FEDCBAS";
    const auto at = letter.size() == 1 ? order.find(letter[0]) : std::string::npos;
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

std::int32_t bestCandyIn(const GameSummary& game) {
    std::int32_t best = 0;
    for (const auto& [candy, count] : game.candies) best = std::max(best, count);
    return best;
}

// Each refusal must fill problem as well as return false, since readList leaves an entry out
// because of the text, not because of the result alone.
bool readEntry(const nlohmann::json& e, Achievement& a, std::string& problem) {
    if (!e.is_object()) return problem = "not an object", false;
    for (const char* key : {"id", "name", "text", "kind"}) {
        auto it = e.find(key);
        if (it == e.end() || !it->is_string() || it->get<std::string>().empty())
            return problem = std::string("no \"") + key + "\"", false;
    }
    a.id = e["id"], a.name = e["name"], a.text = e["text"], a.kind = e["kind"];
    if (!knownKind(a.kind)) return problem = "unknown kind \"" + a.kind + "\"", false;
    const auto value = e.find("value");
    if (a.kind == "rank") {
        if (value == e.end() || !value->is_string() || rankValue(value->get<std::string>()) < 0)
            return problem = "\"value\" is not a rank letter", false;
        // The file holds a letter and the entry a number: "C" is stored as 3, which reached
        // compares with the game's own rank.
        a.value = rankValue(value->get<std::string>());
        return true;
    }
    // The type is tested before get, which would throw on a string. 5.0 is refused as a float, and
    // 0 because an untouched counter would already reach it.
    if (value == e.end() || !value->is_number_integer() || value->get<std::int64_t>() < 1)
        return problem = "\"value\" is not a whole number from 1", false;
    a.value = value->get<std::int64_t>();
    return true;
}

}  // namespace

bool knownKind(const std::string& kind) {
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

std::vector<Achievement> loadAchievements(const std::filesystem::path& file) {
    return jsonFile::readList<Achievement>(file, "achievements", "achievement", "none can be earned this run",
                                           readEntry);
}

bool decidedInPlay(const Achievement& a) { return a.kind != "games"; }

bool reached(const Achievement& a, const Records& r, const GameSummary& game) {
    if (a.kind == "orders_in_game") return game.orders >= a.value;
    // A game without a rank counts as -1 and reaches no rank goal, not even F at 0.
    if (a.kind == "rank") return rankValue(game.rank) >= a.value;
    if (a.kind == "games") return r.games >= a.value;
    if (a.kind == "orders_total") return r.orders >= a.value;
    if (a.kind == "stones_total") return r.stonesEarned >= a.value;
    // This is the current streak, not the best one, so the goal has to be met while the streak
    // lasts.
    if (a.kind == "scoring_streak") return r.scoringStreak >= a.value;
    if (a.kind == "candy_in_game") return bestCandyIn(game) >= a.value;
    if (a.kind == "seconds_played") return r.secondsPlayed >= static_cast<double>(a.value);
    return false;
}

// The returned pointers point into `all`, which must outlive them unchanged. An id already in the
// records is skipped, so its first date stays and a second call returns nothing for it.
std::vector<const Achievement*> award(const std::vector<Achievement>& all, Records& r, const GameSummary& game,
                                      const std::string& date) {
    std::vector<const Achievement*> earned;
    for (const Achievement& a : all) {
        if (r.achievements.count(a.id) || !reached(a, r, game)) continue;
        r.achievements[a.id] = date;
        earned.push_back(&a);
    }
    return earned;
}

const std::vector<Achievement>& shippedAchievements() {
    // By asset folder: a test may play from another one for a while. Never destroyed: a
    // world still alive as the program exits may count its game with them.
    static auto* byFolder = new std::map<std::string, std::vector<Achievement>>();
    const std::string& root = engine::Resources::root();
    if (auto it = byFolder->find(root); it != byFolder->end()) return it->second;
    // The entry is made before the file is looked for, so a missing file leaves an empty list that
    // later calls find without logging again. Map nodes do not move, so references handed out
    // earlier survive another folder being added.
    std::vector<Achievement>& all = (*byFolder)[root];
    if (const auto file = engine::Resources::findFile("goals/achievements", {".json"})) all = loadAchievements(*file);
    else engine::log::error("goals/achievements.json is missing; no achievement can be earned this run");
    return all;
}

}  // namespace records

// The records: ingredients, candies, characters, ranks and buffs.
#include <fmt/format.h>

#include <optional>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_balance.hpp"
#include "catalogue/catalogue_check.hpp"
#include "engine/core/text_file.hpp"

namespace catalogue {
namespace {

using check::Ids;
using check::Json;
using check::Report;
using check::Row;
namespace fs = std::filesystem;

// Gives nothing when the file is missing, unreadable or not a JSON object, each told as fatal.
std::optional<Json> readFile(Report& report, const fs::path& folder, const char* name) {
    const engine::TextFile file = engine::readTextFile(folder / name);
    if (file.status == engine::TextFile::Status::Missing)
        return report.fatal(name, "file", "missing"), std::nullopt;
    if (!file.ok()) return report.fatal(name, "file", file.problem), std::nullopt;
    // With exceptions switched off, a syntax error yields a discarded value, which the next check
    // catches.
    Json json = Json::parse(file.text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return report.fatal(name, "file", "not a JSON object"), std::nullopt;
    return json;
}

// Names the row in messages before its fields are checked: by its id if it has a usable one, else
// by position, so index 0 becomes "row 1".
std::string entryOf(const Json& row, std::size_t index) {
    if (row.is_object())
        if (auto id = row.find("id");
            id != row.end() && id->is_string() && !id->get<std::string>().empty())
            return id->get<std::string>();
    return fmt::format("row {0}", index + 1);
}

// Each row of the list through read(row, id), which adds the record when the row is good.
template <class E, class Read>
void readRows(Report& report, const char* file, const Json& root, const char* key, Ids<E>& ids,
              Read&& read) {
    // Without the list this returns before the check for missing names, so one fatal line is told
    // and not one more for each name.
    const Json* rows = check::rowsOf(report, file, root, key);
    if (!rows) return;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const Json& json = (*rows)[i];
        Row row(report, file, json, entryOf(json, i));
        if (!json.is_object()) {
            row.fail("not an object");
            continue;
        }
        const std::string id = row.text("id");
        if (!row.ok()) continue;
        // The id counts as seen even if the row later turns out bad, so a second row with the same
        // id is refused in either case.
        if (!ids.see(id)) {
            row.fail("the id is used twice");
            continue;
        }
        // The reader must call ids.accept for a good row. A row it leaves out stays unaccepted,
        // and if its id is one of the code's names the check below makes that fatal.
        read(row, id);
    }
    // The code and the log speak these names: each needs its row, spelled the same.
    for (const std::string& name : ids.missing())
        report.fatal(file, name, "missing: the game itself names this entry");
}

// A value of one of our named enums by its name.
template <class E>
std::optional<E> byName(const std::string& name) {
    // Tries the values from 0 up until enumName answers "?", so it finds only names whose values
    // run on from 0 without a gap, and at most 64 of them.
    for (int i = 0; i < 64; ++i) {
        const std::string_view n = enumName(static_cast<E>(i));
        if (n == "?") break;
        if (n == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// An absent field quietly gives otherwise. One that is present but not a known name fails the row,
// and dump() lets the message show a value of any JSON type.
template <class E>
E namedField(Row& row, const Json& in, const char* key, E otherwise, std::string_view what) {
    auto it = in.find(key);
    if (it == in.end()) return otherwise;
    const auto value = it->is_string() ? byName<E>(it->get<std::string>()) : std::nullopt;
    if (!value) return row.fail(fmt::format("unknown {0} {1}", what, it->dump())), otherwise;
    return *value;
}

// Returns a reference, so the empty object is static. Lookups in it find nothing, which gives an
// absent group the same defaults as absent fields.
const Json& objectField(Row& row, const char* key) {
    static const Json empty = Json::object();
    auto it = row.json().find(key);
    if (it == row.json().end()) return empty;
    if (!it->is_object()) return row.fail(fmt::format("\"{0}\" is not an object", key)), empty;
    return *it;
}

// Does for a nested object what Row::optionalText does for the row itself, and charges a wrong
// type to the row.
std::string textIn(Row& row, const Json& in, const char* key) {
    auto it = in.find(key);
    if (it == in.end()) return {};
    if (!it->is_string()) return row.fail(fmt::format("\"{0}\" is not a text", key)), std::string();
    return it->get<std::string>();
}

void readIngredients(Report& report, const Json& root, const fs::path& art, Catalogue& c,
                     Ids<Ingredient::TYPE>& ids) {
    readRows(report, "ingredients.json", root, "ingredients", ids,
             [&](Row& row, const std::string& id) {
                 std::string name = row.text("name");
                 std::string picture = row.picture("picture", art, false);
                 if (!row.ok()) return;
                 // Accepting comes after the ok check, so a new id takes a number only for a good
                 // row and other records can refer only to ingredients that exist.
                 const auto type = ids.accept(id);
                 c.ingredients.try_emplace(type, type, std::move(picture), std::move(name));
             });
}

std::vector<Ingredient::TYPE> recipeOf(Row& row,
                                       const std::map<std::string, Ingredient::TYPE>& known) {
    auto it = row.json().find("recipe");
    if (it == row.json().end() || !it->is_array() || it->empty())
        return row.fail("\"recipe\" is not a list of ingredients"), std::vector<Ingredient::TYPE>{};
    std::vector<Ingredient::TYPE> recipe;
    // An unknown name still adds a placeholder value, but it also fails the row, so the caller
    // never stores that recipe. The list's order is kept and an ingredient may appear more than
    // once.
    for (const Json& name : *it) recipe.push_back(row.reference(name, known, "ingredient"));
    return recipe;
}

void readCandies(Report& report, const Json& root, const fs::path& art, Catalogue& c,
                 Ids<Candy::TYPE>& ids, const Ids<Ingredient::TYPE>& ingredients) {
    std::vector<std::string> starters;
    readRows(report, "candies.json", root, "candies", ids, [&](Row& row, const std::string& id) {
        std::string name = row.text("name");
        std::string picture = row.picture("picture", art, false);
        std::vector<Ingredient::TYPE> recipe = recipeOf(row, ingredients.good());
        const bool starter = row.flag("starter");
        if (!row.ok()) return;
        const auto type = ids.accept(id);
        // The record is built inside the map because a Candy cannot be copied.
        c.candies.try_emplace(type, type, std::move(picture), std::move(name), std::move(recipe));
        if (!starter) return;
        // Only good rows count: a starter candy whose row was left out gives a count of 0, which
        // is fatal below.
        starters.push_back(id);
        c.starter = type;
    });
    if (starters.size() != 1)
        report.fatal(
            "candies.json", "starter",
            fmt::format("{0} candies are the starter; exactly one must be", starters.size()));
}

void readCharacters(Report& report, const Json& root, const fs::path& art, Catalogue& c,
                    Ids<Character::TYPE>& ids) {
    float total = 0;
    readRows(report, "characters.json", root, "characters", ids,
             [&](Row& row, const std::string& id) {
                 std::string name = row.text("name");
                 std::string picture = row.picture("picture", art, false);
                 const float weight = row.number("weight", 0, 1e6);
                 if (!row.ok()) return;
                 const auto type = ids.accept(id);
                 c.characters.try_emplace(type, type, std::move(picture), std::move(name), weight);
                 total += weight;
             });
    // Negative weights are refused, so a total of 0 means no kept character has any chance of
    // being drawn.
    if (total <= 0)
        report.fatal("characters.json", "weight", "no customer can be drawn: every weight is 0");
}

void readRanks(Report& report, const Json& root, const fs::path& art, Catalogue& c,
               Ids<Rank::TYPE>& ids) {
    readRows(report, "ranks.json", root, "ranks", ids, [&](Row& row, const std::string& id) {
        std::string name = row.text("name");
        std::string picture = row.picture("picture", art, false);
        std::string sketch = row.picture("sketch", art, false);
        if (!row.ok()) return;
        const auto type = ids.accept(id);
        c.ranks.try_emplace(type, type, std::move(picture), std::move(sketch), std::move(name));
    });
}

BuffTraits traitsOf(Row& row) {
    BuffTraits t;
    t.kind = namedField(row, row.json(), "kind", BuffKind::none, "kind");
    // namedField takes an absent field as its default, so the required "kind" needs this check of
    // its own.
    if (!row.json().contains("kind")) row.fail("no \"kind\"");
    const Json& grants = objectField(row, "grants");
    t.grantsStack = namedField(row, grants, "stack", DifficultyNumber::none, "difficulty number");
    t.grantsStackTime =
        namedField(row, grants, "stackTime", DifficultyNumber::none, "difficulty number");
    const Json& sounds = objectField(row, "sounds");
    t.appliedSound = textIn(row, sounds, "applied");
    t.usedUpSound = textIn(row, sounds, "usedUp");
    t.indicator = row.optionalText("indicator");
    const std::string tempo = row.optionalText("tempo");
    // Leaving the tempo out is allowed and has the same effect as "steady": the music is not
    // slowed.
    if (!tempo.empty() && tempo != "slow" && tempo != "steady")
        row.fail("\"tempo\" is neither \"slow\" nor \"steady\"");
    t.slowsMusic = tempo == "slow";
    const Json& banner = objectField(row, "banner");
    t.banner = textIn(row, banner, "text");
    t.bannerForOne = textIn(row, banner, "one");
    t.bannerCounts = namedField(row, banner, "counts", BannerCount::stack, "banner count");
    // A trial run with the number 2, so that a bad pattern is found at load and not when the
    // banner is shown. "{0} left" passes, while "{1} left" throws because there is only one
    // argument.
    try {
        (void)fmt::format(fmt::runtime(t.banner), 2);
    } catch (const fmt::format_error&) {
        row.fail("the banner text cannot take its count");
    }
    return t;
}

void readBuffs(Report& report, const Json& root, const fs::path& art, Catalogue& c,
               Ids<Buff::TYPE>& ids) {
    readRows(report, "buffs.json", root, "buffs", ids, [&](Row& row, const std::string& id) {
        std::string name = row.text("name");
        // A buff may go without a picture, unlike the other records.
        std::string picture = row.picture("picture", art, true);
        BuffTraits traits = traitsOf(row);
        if (!row.ok()) return;
        const auto type = ids.accept(id);
        c.buffs.try_emplace(type, type, std::move(picture), std::move(name), std::move(traits));
    });
}

// Must run after the kind's rows are read, since it copies only the accepted ids. Names the code
// gives and ids the data added are both included.
template <class E>
void keepIds(Catalogue& c, const char* kind, const Ids<E>& ids) {
    c.ids[kind] = ids.byValue();
}

}  // namespace

// Always returns a catalogue, even one that cannot be played with; callers have to look at
// playable. The readers run in order of need: recipes refer to ingredients, milestones to candies
// and the starter, thresholds and buff lists to the ids accepted just before them.
std::unique_ptr<Catalogue> load(const fs::path& folder, const fs::path& assetRoot) {
    auto c = std::make_unique<Catalogue>();
    Report report(*c);
    // The code's names keep their positions as values and new ids follow: Candy has 21 names,
    // numbered 0 to 20, so the first new candy gets 21.
    Ids<Ingredient::TYPE> ingredients(Ingredient::CODE_NAMES);
    Ids<Candy::TYPE> candies(Candy::CODE_NAMES);
    Ids<Character::TYPE> characters(Character::CODE_NAMES);
    Ids<Rank::TYPE> ranks(Rank::CODE_NAMES);
    Ids<Buff::TYPE> buffs(Buff::CODE_NAMES);
    // A file that cannot be read leaves its kind empty: told, and not playable.
    const Json none = Json::object();
    auto read = [&](const char* name) { return readFile(report, folder, name).value_or(none); };
    readIngredients(report, read("ingredients.json"), assetRoot, *c, ingredients);
    readCandies(report, read("candies.json"), assetRoot, *c, candies, ingredients);
    readCharacters(report, read("characters.json"), assetRoot, *c, characters);
    // Two readers use this file, so it is parsed once; a second read would tell a missing file
    // twice.
    const Json rankFile = read("ranks.json");
    readRanks(report, rankFile, assetRoot, *c, ranks);
    readRankStarts(report, rankFile, ranks.good(), *c);
    const Json buffFile = read("buffs.json");
    readBuffs(report, buffFile, assetRoot, *c, buffs);
    readBuffLists(report, buffFile, buffs.good(), *c);
    readMilestones(report, read("milestones.json"), candies.good(), *c);
    readDialog(report, read("dialog.json"), *c);
    keepIds(*c, "ingredient", ingredients);
    keepIds(*c, "candy", candies);
    keepIds(*c, "character", characters);
    keepIds(*c, "rank", ranks);
    keepIds(*c, "buff", buffs);
    // Taken only after the last reader, since any of them can still make the catalogue unplayable.
    c->playable = report.playable();
    if (!c->playable)
        report.problem(folder.filename().string(), "catalogue",
                       "cannot be played with; see the lines above");
    return c;
}

}  // namespace catalogue

/*
 * Checks how the catalogue loader treats damaged files and added rows. Each test starts from a
 * fixture folder, edits or removes one or more of its JSON files, loads the result and looks at
 * the problem lines and at whether the catalogue is still playable. A faulty row that can be
 * spared is reported and left out, while losing something the game itself needs makes the
 * catalogue unplayable. The last test also puts its catalogue into use, to see that names and
 * records are then found through it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "catalogue/catalogue.hpp"
#include "support/catalogue_fixture.hpp"

namespace {

using nlohmann::json;
using testing_support::CatalogueFixture;
using testing_support::rowWithId;
using testing_support::ScopedCatalogue;

// True when some problem line contains the given part. Matching a part lets a case leave out the
// end of a line, but also means that a short part could match an unrelated problem.
bool told(const catalogue::Catalogue& c, const std::string& part) {
    return std::any_of(c.problems.begin(), c.problems.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Builds a complete candy row with the id doubling as its name. It borrows the picture of an
// existing candy, so that a missing picture does not add a problem of its own and the recipe is
// the one thing a test varies.
json candy(const std::string& id, json recipe) {
    return {{"id", id}, {"name", id}, {"picture", "Prefabs/Candy/Abbra"}, {"recipe", std::move(recipe)}};
}

// Each damage is one line naming the file and the entry; the catalogue stays playable when
// what was left out is something the game can do without.
TEST(CatalogueLoader, EachProblemIsOneLineNamingFileAndEntry) {
    // One kind of damage: the file it is done to, the edit made to its parsed JSON, the problem
    // line expected and whether the game can still be played afterwards.
    struct Case {
        const char* name;
        const char* file;
        std::function<void(json&)> damage;
        const char* line;
        bool playable;
    };
    const Case cases[] = {
        {"unknown ingredient in a new candy's recipe", "candies.json",
         [](json& j) { j["candies"].push_back(candy("NOUGAT", {"GRASS", "SALTT"})); },
         "candies.json: NOUGAT: unknown ingredient \"SALTT\"", true},
        {"unknown ingredient in a candy the game names", "candies.json",
         [](json& j) { rowWithId(j["candies"], "ABBRA")["recipe"][1] = "SALTT"; },
         "candies.json: ABBRA: missing: the game itself names this entry", false},
        {"a name the game uses spelt otherwise", "candies.json",
         [](json& j) { rowWithId(j["candies"], "TEENY")["id"] = "TEENIE"; },
         "candies.json: TEENY: missing", false},
        {"duplicate id", "ingredients.json",
         [](json& j) { j["ingredients"].push_back(j["ingredients"][0]); },
         "ingredients.json: BIRD_HEART: the id is used twice", true},
        {"two starters", "candies.json", [](json& j) { rowWithId(j["candies"], "ABBRA")["starter"] = true; },
         "candies.json: starter: 2 candies are the starter", false},
        {"no starter", "candies.json", [](json& j) { rowWithId(j["candies"], "PEANUT_BUTTER").erase("starter"); },
         "candies.json: starter: 0 candies are the starter", false},
        {"ranks not starting at 0", "ranks.json", [](json& j) { j["thresholds"][0]["from"] = 1; },
         "ranks.json: thresholds 1: the first rank must start at 0", false},
        {"ranks not rising", "ranks.json", [](json& j) { j["thresholds"][3]["from"] = 5; },
         "ranks.json: thresholds 4: thresholds must rise", true},
        {"unknown rank in the thresholds", "ranks.json", [](json& j) { j["thresholds"][6]["rank"] = "SS"; },
         "ranks.json: thresholds 7: unknown rank \"SS\"", true},
        {"negative weight", "buffs.json", [](json& j) { j["rewardDraw"][3]["weight"] = -10; },
         "buffs.json: rewardDraw 4: \"weight\" -10 is out of range", true},
        {"all weights zero", "buffs.json",
         [](json& j) { for (auto& chance : j["rewardDraw"]) chance["weight"] = 0; },
         "buffs.json: rewardDraw: no reward can be drawn", false},
        {"every customer weighs nothing", "characters.json",
         [](json& j) { for (auto& c : j["characters"]) c["weight"] = 0; },
         "characters.json: weight: no customer can be drawn", false},
        {"unknown kind", "buffs.json",
         [](json& j) { j["buffs"].push_back({{"id", "WARP"}, {"kind", "teleport"}, {"name", "Warp"}}); },
         "buffs.json: WARP: unknown kind \"teleport\"", true},
        {"a buff without a kind", "buffs.json",
         [](json& j) { j["buffs"].push_back({{"id", "WARP"}, {"name", "Warp"}}); },
         "buffs.json: WARP: no \"kind\"", true},
        {"a banner that cannot take its count", "buffs.json",
         [](json& j) { rowWithId(j["buffs"], "GUARD")["banner"]["text"] = "Guard {0"; },
         "buffs.json: GUARD: the banner text cannot take its count", false},
        {"missing field", "ingredients.json",
         [](json& j) { j["ingredients"].push_back({{"id", "MOSS"}, {"picture", "Prefabs/Ingredient/Grass"}}); },
         "ingredients.json: MOSS: no \"name\"", true},
        {"missing art keeps the row", "characters.json",
         [](json& j) { rowWithId(j["characters"], "HAU")["picture"] = "Prefabs/Character/Nobody"; },
         "characters.json: HAU: no picture \"Prefabs/Character/Nobody\" (shown as nothing)", true},
        {"number out of range", "milestones.json",
         [](json& j) { j["milestones"][2]["currentMaxTimer"] = 0; },
         "milestones.json: milestones 3: \"currentMaxTimer\" 0 is out of range", true},
        {"two milestones at one count", "milestones.json",
         [](json& j) { j["milestones"][2]["order"] = 2; },
         "milestones.json: milestones 3: another milestone has this order", true},
        {"no start of a game", "milestones.json", [](json& j) { j["milestones"][0]["order"] = 1; },
         "milestones.json: milestones: no milestone at order 0 unlocks the starter candy", false},
        {"a dialog line that is no text", "dialog.json", [](json& j) { j["lines"][4] = 7; },
         "dialog.json: line 5: not a text", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps the damages apart; otherwise one unplayable case would
        // spoil those after it.
        CatalogueFixture f;
        f.edit(c.file, c.damage);
        auto loaded = f.load();
        // The first problem is printed as a hint at what was reported instead. The empty list is
        // handled apart because indexing it would be undefined.
        EXPECT_TRUE(told(*loaded, c.line)) << (loaded->problems.empty() ? "no line" : loaded->problems[0]);
        EXPECT_EQ(loaded->playable, c.playable);
    }
}

TEST(CatalogueLoader, AFileMissingOrDamagedCannotBePlayed) {
    // Three files stand for the rest. Each is tried twice, once removed and once cut off, in
    // separate fixtures.
    for (const char* file : {"candies.json", "buffs.json", "dialog.json"}) {
        SCOPED_TRACE(file);
        CatalogueFixture removed;
        std::filesystem::remove(removed.folder() / file);
        auto a = removed.load();
        EXPECT_TRUE(told(*a, std::string(file) + ": file: missing"));
        EXPECT_FALSE(a->playable);
        CatalogueFixture cut;
        // The text ends inside an open array, so parsing fails before any key is looked at. That
        // is why the same text serves for files that have no "lines".
        cut.write(file, "{\"lines\": [");
        auto b = cut.load();
        EXPECT_TRUE(told(*b, std::string(file) + ": file: not a JSON object"));
        EXPECT_FALSE(b->playable);
    }
}

// A candy and a buff of an existing kind are rows: they get the values after the game's own,
// keep their ids for the log, and a bad row's place does not shift the others.
TEST(CatalogueLoader, NewRowsFollowTheGamesOwnAndKeepTheirIds) {
    CatalogueFixture f;
    f.edit("candies.json", [](json& j) {
        // The bad row comes before the good one on purpose. If rejected rows used up a value,
        // NOUGAT would get the second free value instead of the first and the lookup below would
        // fail.
        j["candies"].push_back(candy("BAD", {"NOTHING"}));
        j["candies"].push_back(candy("NOUGAT", {"SALT", "SUGAR"}));
    });
    f.edit("buffs.json", [](json& j) {
        // Copying the GUARD row gives the new buff valid fields and the same kind. Only id and
        // name change, as a second row with the same id would be a duplicate.
        json shield = rowWithId(j["buffs"], "GUARD");
        shield["id"] = "BIG_GUARD";
        shield["name"] = "Big Guard";
        j["buffs"].push_back(shield);
    });
    auto c = f.load();
    ASSERT_TRUE(c->playable);
    // The compiled names take the values from 0 up to their count less one, so their count is the
    // first value free for an added row.
    const auto nougat = static_cast<Candy::TYPE>(std::size(Candy::CODE_NAMES));
    ASSERT_TRUE(c->candies.contains(nougat));
    EXPECT_EQ(c->candies.at(nougat).basicIngredients, (std::vector<Ingredient::TYPE>{Ingredient::SALT, Ingredient::SUGAR}));
    // One more than the game's own candies: NOUGAT was added and BAD was not.
    EXPECT_EQ(c->candies.size(), std::size(Candy::CODE_NAMES) + 1);
    const auto big = static_cast<Buff::TYPE>(std::size(Buff::CODE_NAMES));
    EXPECT_EQ(c->buffs.at(big).traits.kind, BuffKind::shield);

    // The catalogue is moved into the scope here, so c must not be used below this line. From here
    // to the end of the test, names and records are looked up in the catalogue just loaded.
    ScopedCatalogue use(std::move(c));
    EXPECT_EQ(enumName(nougat), "NOUGAT");
    EXPECT_EQ(enumName(Candy::ABBRA), "ABBRA");
    // A value with no row gives a question mark rather than reading past the names, so logging a
    // stray value does no harm.
    EXPECT_EQ(enumName(static_cast<Candy::TYPE>(99)), "?");
    EXPECT_EQ(Buff::Get(big).name, "Big Guard");
}

}  // namespace

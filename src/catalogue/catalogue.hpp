#pragma once
// The game's content and balance as data: the JSON files under assets/catalogue/, read and
// checked once. A bad row is told in one line naming its file and entry and left out; a
// catalogue the game cannot be played with is told as well and marked so.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/buff.hpp"
#include "catalogue/candy.hpp"
#include "catalogue/character.hpp"
#include "catalogue/ingredient.hpp"
#include "catalogue/rank.hpp"

namespace catalogue {

// The completed orders from which a rank is held.
struct RankStart {
    Rank::TYPE rank;
    std::int32_t from;
};

struct ChanceStep {
    Candy::TYPE candy;
    std::int32_t add;
};

// What the difficulty is set to at one count of completed orders.
struct Milestone {
    std::int32_t order = 0;
    Candy::TYPE newCandy{};
    std::int32_t newCandyChance = 0;
    std::vector<ChanceStep> accumulatorChance;
    std::int32_t accumulatorEach = 0;
    std::int32_t accumulatorIngredient = 0;
    std::int32_t accumulatorMinMagicStoneReward = 0;
    std::int32_t accumulatorMaxMagicStoneReward = 0;
    float accumulatorTimer = 0;
    std::int32_t currentMaxIngredient = 0;
    float currentMaxTimer = 0;
};

// The reward and buff numbers every game starts from.
struct GameStart {
    std::int32_t currentMinMagicStoneReward = 0;
    std::int32_t currentMaxMagicStoneReward = 0;
    std::int32_t aBuffTimeSlow = 0;
    std::int32_t aBuffGuard = 0;
    std::int32_t cBuffTimeSlow = 0;
    std::int32_t cBuffGuard = 0;
};

struct Catalogue {
    CatalogueTable<Ingredient>::Map ingredients;
    CatalogueTable<Candy>::Map candies;
    CatalogueTable<Buff>::Map buffs;
    CatalogueTable<Rank>::Map ranks;
    CatalogueTable<Character>::Map characters;
    // The data's id of every row, by kind and value (how the log prints them).
    std::map<std::string, std::map<std::int32_t, std::string>> ids;
    Candy::TYPE starter{};
    std::vector<RankStart> rankStarts;
    GameStart gameStart;
    std::vector<Milestone> milestones;
    std::vector<std::string> dialog;
    std::vector<Buff::RewardChance> rewardDraw;
    std::vector<Buff::TYPE> hudOrder;
    // Every problem, one line each, as logged.
    std::vector<std::string> problems;
    bool playable = false;
};

// Reads folder's files; pictures are looked for under assetRoot.
std::unique_ptr<Catalogue> load(const std::filesystem::path& folder,
                                const std::filesystem::path& assetRoot);

// The game's own catalogue (assets/catalogue under the asset folder), read on first use.
const Catalogue& shipped();
// Puts another catalogue in its place until the returned one is put back (tests, tools).
std::unique_ptr<Catalogue> replace(std::unique_ptr<Catalogue> with);

// The name of a value: the one the code gives it, else the data's id, else "?".
template <std::size_t N>
std::string_view nameOf(const std::string_view (&code)[N], const char* kind, std::int32_t value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) return code[value];
    const auto& byKind = shipped().ids;
    auto table = byKind.find(kind);
    if (table == byKind.end()) return "?";
    auto id = table->second.find(value);
    return id == table->second.end() ? std::string_view("?") : std::string_view(id->second);
}

}  // namespace catalogue

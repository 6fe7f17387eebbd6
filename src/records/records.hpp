#pragma once
// What the player has done over all games: lifetime statistics, the local top 10 and the
// achievements earned. Kept in "records.json" beside the save (whose layout never changes).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace records {

// One finished game, as the top 10 and the achievements see it.
struct GameSummary {
    std::int32_t orders = 0;
    std::int32_t stones = 0;
    std::string rank;  // the rank's letter ("F" .. "S")
    std::string date;  // UTC, "YYYY-MM-DD"
    float seconds = 0;
    bool relaxed = false;  // played with relaxed timers
    bool daily = false;
    // Completed orders per candy name in this game.
    std::map<std::string, std::int32_t> candies;
    bool operator==(const GameSummary&) const = default;
};

// The scored attempt of one daily game.
struct DailyResult {
    std::int32_t orders = 0;
    std::string rank;
    bool operator==(const DailyResult&) const = default;
};

struct Records {
    static constexpr int VERSION = 1;
    static constexpr std::size_t TOP = 10;

    std::int64_t games = 0;
    std::int64_t orders = 0;
    std::int64_t stonesEarned = 0;
    double secondsPlayed = 0;
    // Most of one candy completed in a single game, by candy name.
    std::map<std::string, std::int32_t> bestPerCandy;
    // Games in a row that completed at least one order: now, and the longest.
    std::int32_t scoringStreak = 0;
    std::int32_t bestScoringStreak = 0;
    // Games in a row that ended with no order (the relaxed-timers offer counts these).
    std::int32_t emptyGamesInARow = 0;
    // Best first, ties by the earlier game.
    std::vector<GameSummary> top;
    // The candies met in any game (catalogue ids), for the recipe book.
    std::set<std::string> candiesMet;
    // Achievement id -> the UTC date it was earned.
    std::map<std::string, std::string> achievements;

    // Daily games: the scored attempt of each date played, and the days in a row with one.
    std::map<std::string, DailyResult> daily;
    std::int32_t dailyStreak = 0;
    std::int32_t bestDailyStreak = 0;
    static constexpr std::size_t DAILY_KEPT = 366;

    // Counts a finished game in; true when it entered the top 10.
    bool add(const GameSummary& game);
    // Whether the daily game of `date` still has its scored attempt (else a run is practice).
    bool dailyOpen(const std::string& date) const { return !daily.count(date); }
    // Keeps the day's first attempt as its score and extends (or restarts) the streak;
    // false, changing nothing, when the day was scored already or the date is not one.
    bool scoreDaily(const std::string& date, const GameSummary& game);
    bool operator==(const Records&) const = default;
};

// "Brewmire daily 2026-12-25 - 23 orders - rank B - streak 3"
std::string dailyShareText(const std::string& date, const DailyResult& result, std::int32_t streak);

nlohmann::json toJson(const Records& r);
// Fields missing or of the wrong type keep their defaults; throws nothing.
Records fromJson(const nlohmann::json& j);

}  // namespace records

/*
 * Counts finished games into running totals and converts those totals to and from JSON.
 * Records::add updates the counters, streaks and top list for one game, while scoreDaily stores a
 * day's attempt and works out the daily streak from the stored dates. toJson and fromJson share
 * their key names by hand, so a key changed on one side only would read back as its default.
 * fromJson also restores the sorted, shortened top list that add depends on.
 */
#include "records/records.hpp"

#include <algorithm>
#include <limits>

#include "daily/daily_seed.hpp"

namespace records {
namespace {

// Adds without wrapping: a counter at the top of its range stays there.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    // Tested before adding, since signed overflow is undefined: at the maximum with b = 1, a > max
    // - 1 holds and the maximum is returned. The other end stops at 0, so 3 and -5 give 0.
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
    return std::max<std::int64_t>(0, a + b);
}

template <class T>
void read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        // get builds a separate value first, so a map that fails halfway leaves `out` as it was.
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        // a field of the wrong type keeps its default
    }
}

nlohmann::json summaryJson(const GameSummary& g) {
    return {{"orders", g.orders}, {"stones", g.stones}, {"rank", g.rank},     {"date", g.date},
            {"seconds", g.seconds}, {"relaxed", g.relaxed}, {"daily", g.daily}, {"candies", g.candies}};
}

GameSummary summaryFrom(const nlohmann::json& j) {
    GameSummary g;
    if (!j.is_object()) return g;
    read(j, "orders", g.orders);
    read(j, "stones", g.stones);
    read(j, "rank", g.rank);
    read(j, "date", g.date);
    read(j, "seconds", g.seconds);
    read(j, "relaxed", g.relaxed);
    read(j, "daily", g.daily);
    read(j, "candies", g.candies);
    g.orders = std::max(0, g.orders);
    g.stones = std::max(0, g.stones);
    return g;
}

nlohmann::json dailyJson(const std::map<std::string, DailyResult>& days) {
    // Set to an object explicitly, so that no days are written as {} and not as null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [date, result] : days) out[date] = {{"orders", result.orders}, {"rank", result.rank}};
    return out;
}

std::map<std::string, DailyResult> dailyFrom(const nlohmann::json& j) {
    std::map<std::string, DailyResult> out;
    if (!j.is_object()) return out;
    for (const auto& [date, value] : j.items()) {
        daily::IsoDate day;
        // scoreDaily parses the stored dates again without looking at the result, so a key that is
        // not a date must not get in here.
        if (!daily::ParseIsoDate(date, day) || !value.is_object()) continue;
        DailyResult result;
        read(value, "orders", result.orders);
        read(value, "rank", result.rank);
        result.orders = std::max(0, result.orders);
        out[date] = result;
    }
    return out;
}

// Strictly greater, as sorting needs: two games with equal orders rank as equal, and their order
// is left to the stable callers.
bool better(const GameSummary& a, const GameSummary& b) { return a.orders > b.orders; }

}  // namespace

bool Records::add(const GameSummary& game) {
    games = saturatingAdd(games, 1);
    orders = saturatingAdd(orders, game.orders);
    stonesEarned = saturatingAdd(stonesEarned, game.stones);
    secondsPlayed += std::max(0.0f, game.seconds);
    for (const auto& [candy, count] : game.candies) {
        // A candy seen for the first time starts at 0 through operator[]. Counts of 4 and then 2
        // leave 4.
        std::int32_t& best = bestPerCandy[candy];
        best = std::max(best, count);
    }
    if (game.orders > 0) {
        scoringStreak++;
        emptyGamesInARow = 0;
    } else {
        scoringStreak = 0;
        emptyGamesInARow++;
    }
    bestScoringStreak = std::max(bestScoringStreak, scoringStreak);

    // stable: an equal score later in time ranks below the earlier one
    auto at = std::upper_bound(top.begin(), top.end(), game, [](const GameSummary& g, const GameSummary& t) {
        // Finds the first entry the new game beats: among 9, 7, 7, 4 a new 7 goes to index 3,
        // behind both older ones. This works only while top is sorted.
        return better(g, t);
    });
    // Worked out before the insert, which invalidates `at`. With ten entries, index 10 means that
    // none was beaten; a shorter list takes any game, even one without orders.
    const bool entered = static_cast<std::size_t>(at - top.begin()) < TOP;
    if (entered) top.insert(at, game);
    if (top.size() > TOP) top.resize(TOP);
    return entered;
}

bool Records::scoreDaily(const std::string& date, const GameSummary& game) {
    daily::IsoDate day;
    if (!daily::ParseIsoDate(date, day) || !dailyOpen(date)) return false;
    // The map sorts its keys as text, which for YYYY-MM-DD is also the order of time, so the trim
    // drops the oldest days and the walk below starts at the latest.
    daily[date] = {game.orders, game.rank};
    while (daily.size() > DAILY_KEPT) daily.erase(daily.begin());
    // The streak is the run of days in a row that ends at the latest day scored.
    dailyStreak = 0;
    // Holds the day number counted last; going backwards, each day must be one less. For days 100,
    // 101, 103 and 104, 104 and 103 count, then 101 + 1 is not 103 and the streak is 2. Scoring
    // 102 afterwards gives 5, because the run is counted afresh each time.
    std::int64_t next = 0;
    for (auto it = daily.rbegin(); it != daily.rend(); ++it) {
        daily::IsoDate d;
        daily::ParseIsoDate(it->first, d);
        const std::int64_t n = daily::DaysSinceEpoch(d);
        if (dailyStreak > 0 && n + 1 != next) break;
        dailyStreak++, next = n;
    }
    bestDailyStreak = std::max(bestDailyStreak, dailyStreak);
    return true;
}

std::string dailyShareText(const std::string& date, const DailyResult& result, std::int32_t streak) {
    // Exactly one order takes the singular, and an empty rank shows as a dash.
    return "Brewmire daily " + date + " - " + std::to_string(result.orders) +
           (result.orders == 1 ? " order" : " orders") + " - rank " + (result.rank.empty() ? "-" : result.rank) +
           " - streak " + std::to_string(streak);
}

nlohmann::json toJson(const Records& r) {
    nlohmann::json top = nlohmann::json::array();
    for (const auto& g : r.top) top.push_back(summaryJson(g));
    // fromJson does not look at the version, so whoever loads the file must check it first, as
    // jsonFile::readVersioned does.
    return {{"version", Records::VERSION},
            {"games", r.games},
            {"orders", r.orders},
            {"stonesEarned", r.stonesEarned},
            {"secondsPlayed", r.secondsPlayed},
            {"bestPerCandy", r.bestPerCandy},
            {"scoringStreak", r.scoringStreak},
            {"bestScoringStreak", r.bestScoringStreak},
            {"emptyGamesInARow", r.emptyGamesInARow},
            {"top", top},
            {"achievements", r.achievements},
            {"candiesMet", r.candiesMet},
            {"daily", dailyJson(r.daily)},
            {"dailyStreak", r.dailyStreak},
            {"bestDailyStreak", r.bestDailyStreak}};
}

Records fromJson(const nlohmann::json& j) {
    Records r;
    if (!j.is_object()) return r;
    read(j, "games", r.games);
    read(j, "orders", r.orders);
    read(j, "stonesEarned", r.stonesEarned);
    read(j, "secondsPlayed", r.secondsPlayed);
    read(j, "bestPerCandy", r.bestPerCandy);
    read(j, "scoringStreak", r.scoringStreak);
    read(j, "bestScoringStreak", r.bestScoringStreak);
    read(j, "emptyGamesInARow", r.emptyGamesInARow);
    read(j, "achievements", r.achievements);
    read(j, "candiesMet", r.candiesMet);
    read(j, "dailyStreak", r.dailyStreak);
    read(j, "bestDailyStreak", r.bestDailyStreak);
    // These two go through their own readers, so one bad day costs only that day. The maps read
    // above are taken whole: one value of the wrong type drops the entire map.
    if (auto it = j.find("daily"); it != j.end()) r.daily = dailyFrom(*it);
    if (auto it = j.find("top"); it != j.end() && it->is_array())
        for (const auto& g : *it) r.top.push_back(summaryFrom(g));
    // impossible values from a hand-edited file are brought back into range
    r.games = std::max<std::int64_t>(0, r.games);
    r.orders = std::max<std::int64_t>(0, r.orders);
    r.stonesEarned = std::max<std::int64_t>(0, r.stonesEarned);
    r.secondsPlayed = std::max(0.0, r.secondsPlayed);
    // add searches this list by halves and needs it sorted. Ties keep the file's order, and
    // cutting after the sort makes a list of eleven lose its lowest game.
    std::stable_sort(r.top.begin(), r.top.end(), better);
    if (r.top.size() > Records::TOP) r.top.resize(Records::TOP);
    return r;
}

}  // namespace records

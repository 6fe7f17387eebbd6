/*
 * Builds the whole statistics page as one string from a Records value, changing and printing
 * nothing. statsText appends the totals, the candy and daily parts when there is data for them,
 * the top list and the achievements, using duration for played time and gameLine for each top
 * entry. Empty ranks show as a dash.
 */
#include "records/stats_text.hpp"

#include <fmt/format.h>

namespace records {
namespace {

// The fraction of a second is dropped, and from an hour on the seconds are too: 59.9 gives "59 s",
// 125 gives "2 min 5 s", 3725 gives "1 h 02 min".
std::string duration(double seconds) {
    const auto total = static_cast<long long>(seconds);
    if (total < 60) return fmt::format("{} s", total);
    if (total < 3600) return fmt::format("{} min {} s", total / 60, total % 60);
    return fmt::format("{} h {:02} min", total / 3600, (total % 3600) / 60);
}

std::string gameLine(const GameSummary& g) {
    std::string line = fmt::format("{:>3} orders  rank {:<2} {}", g.orders, g.rank.empty() ? "-" : g.rank, g.date);
    if (g.daily) line += "  daily";
    if (g.relaxed) line += "  (relaxed timers)";
    return line;
}

}  // namespace

std::string statsText(const Records& r, const std::vector<Achievement>& all) {
    std::string out = "Statistics\n";
    out += fmt::format("  games played         {}\n", r.games);
    out += fmt::format("  orders completed     {}\n", r.orders);
    out += fmt::format("  magic stones earned  {}\n", r.stonesEarned);
    out += fmt::format("  time played          {}\n", duration(r.secondsPlayed));
    out += fmt::format("  games with an order in a row  {} (longest {})\n", r.scoringStreak, r.bestScoringStreak);
    if (!r.bestPerCandy.empty()) {
        out += "  most of one candy in a game\n";
        for (const auto& [candy, count] : r.bestPerCandy) out += fmt::format("    {:<16} {}\n", candy, count);
    }
    if (!r.daily.empty()) {
        // The last entry in the container's order is shown as the last game; the test above
        // matters because rbegin of an empty container must not be dereferenced.
        const auto& [date, last] = *r.daily.rbegin();
        out += fmt::format("  daily games          {} (days in a row {}, longest {}; last {}: {} orders, rank {})\n",
                           r.daily.size(), r.dailyStreak, r.bestDailyStreak, date, last.orders,
                           last.rank.empty() ? "-" : last.rank);
    }
    out += "\nTop 10\n";
    if (r.top.empty()) out += "  no game yet\n";
    for (std::size_t i = 0; i < r.top.size(); i++) out += fmt::format("  {:>2}. {}\n", i + 1, gameLine(r.top[i]));

    std::size_t earned = 0;
    // Counts only ids in the given list, so an achievement stored in the records but absent from
    // the list does not raise the total.
    for (const auto& a : all) earned += r.achievements.count(a.id);
    out += fmt::format("\nAchievements ({} of {})\n", earned, all.size());
    for (const auto& a : all) {
        const auto it = r.achievements.find(a.id);
        if (it != r.achievements.end()) out += fmt::format("  [x] {} - {} ({})\n", a.name, a.text, it->second);
        else out += fmt::format("  [ ] {} - {}\n", a.name, a.text);
    }
    return out;
}

}  // namespace records

/*
 * Builds the texts of the records page from a single load of the saved records. onEnable does the
 * loading and hands the same records to three static functions, which format text and touch no
 * labels, so they can be called without a scene. A label that is not wired is skipped.
 */
#include "shell/records_view.hpp"

#include <fmt/format.h>

#include "engine/platform/data_folder.hpp"
#include "engine/scene/registry.hpp"
#include "records/records_file.hpp"

namespace {

// Whole minutes, cut off rather than rounded: 3599 seconds give "59 min" and 7500 give "2 h 5
// min".
std::string played(double seconds) {
    const auto minutes = static_cast<long long>(seconds / 60);
    if (minutes < 60) return fmt::format("{0} min", minutes);
    return fmt::format("{0} h {1} min", minutes / 60, minutes % 60);
}

}  // namespace

std::string RecordsView::StatsLines(const records::Records& r) {
    std::string out = fmt::format("Games played: {0}\nOrders completed: {1}\nStones earned: {2}\nTime played: {3}\n",
                                  r.games, r.orders, r.stonesEarned, played(r.secondsPlayed));
    out += fmt::format("Games in a row with an order: {0} (best {1})", r.scoringStreak, r.bestScoringStreak);
    // Left out while the best daily streak is 0. The newline belongs to this line, so the text
    // does not end in an empty one without it.
    if (r.bestDailyStreak > 0) out += fmt::format("\nDaily days in a row: {0} (best {1})", r.dailyStreak, r.bestDailyStreak);
    return out;
}

// The numbers follow the order of r.top, and nothing is sorted here. A game without a rank shows
// "-" in its place.
std::string RecordsView::TopLines(const records::Records& r) {
    if (r.top.empty()) return "Your best games show here";
    std::string out;
    for (std::size_t i = 0; i < r.top.size(); i++) {
        const auto& g = r.top[i];
        if (i) out += "\n";
        out += fmt::format("{0}. {1} {2} - rank {3} - {4}{5}", i + 1, g.orders, g.orders == 1 ? "order" : "orders",
                           g.rank.empty() ? "-" : g.rank, g.date, g.relaxed ? " (relaxed)" : "");
    }
    return out;
}

std::string RecordsView::AchievementLines(const records::Records& r, const std::vector<records::Achievement>& all) {
    std::string out;
    for (const auto& a : all) {
        if (!out.empty()) out += "\n";
        // Earned ones say when; the others say what it takes.
        const auto it = r.achievements.find(a.id);
        out += it != r.achievements.end() ? fmt::format("{0} - earned {1}", a.name, it->second)
                                          : fmt::format("{0}: {1}", a.name, a.text);
    }
    return out;
}

void RecordsView::onEnable() {
    const records::Records r = records::load(engine::dataFolder().path());
    const auto& all = records::shippedAchievements();
    std::size_t earned = 0;
    // Counted over the shipped list, so an earned id that is not in that list does not raise the
    // number.
    for (const auto& a : all) earned += r.achievements.count(a.id);
    if (statsText) statsText->setText(StatsLines(r));
    if (topText) topText->setText(TopLines(r));
    if (achievementsText) achievementsText->setText(AchievementLines(r, all));
    if (achievementsTitle) achievementsTitle->setText(fmt::format("Achievements {0} / {1}", earned, all.size()));
}

BREW_COMPONENT(RecordsView, "RecordsView") {
    type.field("statsText", &RecordsView::statsText)
        .field("topText", &RecordsView::topText)
        .field("achievementsText", &RecordsView::achievementsText)
        .field("achievementsTitle", &RecordsView::achievementsTitle);
}

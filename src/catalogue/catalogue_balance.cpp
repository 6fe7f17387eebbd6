/*
 * Turns rank thresholds, buff lists, game start numbers, milestones and dialog from parsed JSON
 * into the plain lists of a Catalogue. The readers resolve names against ids accepted earlier and
 * append the rows that pass, so list order is file order. A bad row is told and left out, while a
 * missing essential makes the report unplayable. The milestone reader compares against the starter
 * candy, so the candies have to be read before it runs.
 */
#include "catalogue/catalogue_balance.hpp"

#include <fmt/format.h>

#include <set>

namespace catalogue {
namespace {

using check::Json;
using check::Report;
using check::Row;

// Numbers past this are damage, not balance.
constexpr std::int64_t kMost = 1'000'000;

// Hands read only the rows that are objects. Rows are named by key and position counted from 1, so
// index 0 of "thresholds" is told as "thresholds 1". A return inside read ends that row, not the
// loop.
template <class Read>
void eachRow(Report& report, const char* file, const Json& root, const char* key, Read&& read) {
    const Json* rows = check::rowsOf(report, file, root, key);
    if (!rows) return;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        Row row(report, file, (*rows)[i], fmt::format("{0} {1}", key, i + 1));
        if (!(*rows)[i].is_object()) {
            row.fail("not an object");
            continue;
        }
        read(row);
    }
}

// A missing field comes back as null, which Row::reference refuses as not a name and a list check
// refuses as not a list, so callers need no test for absence.
Json fieldOf(const Row& row, const char* key) {
    auto it = row.json().find(key);
    return it == row.json().end() ? Json() : *it;
}

}  // namespace

void readRankStarts(Report& report, const Json& root,
                    const std::map<std::string, Rank::TYPE>& ranks, Catalogue& c) {
    // Ranks of the accepted rows.
    std::set<Rank::TYPE> held;
    eachRow(report, "ranks.json", root, "thresholds", [&](Row& row) {
        const Rank::TYPE rank = row.reference(fieldOf(row, "rank"), ranks, "rank");
        const std::int32_t from = row.integer("from", 0, kMost);
        if (!row.ok()) return;
        // While no row has been accepted the next one must start at 0, so a refused first row
        // passes this demand on to the second.
        if (c.rankStarts.empty() && from != 0) return row.fail("the first rank must start at 0");
        // The comparison is with the last accepted row: thresholds 0, 10, 5, 20 keep 0, 10 and 20.
        if (!c.rankStarts.empty() && from <= c.rankStarts.back().from)
            return row.fail("thresholds must rise");
        // Inserting comes after the threshold checks, so a row they refuse does not use up its
        // rank.
        if (!held.insert(rank).second) return row.fail("the rank has a threshold already");
        c.rankStarts.push_back({rank, from});
    });
    if (c.rankStarts.empty()) report.fatal("ranks.json", "thresholds", "no rank can be held");
}

void readBuffLists(Report& report, const Json& root, const std::map<std::string, Buff::TYPE>& buffs,
                   Catalogue& c) {
    float total = 0;
    // By position: the weighted draw depends on the order.
    eachRow(report, "buffs.json", root, "rewardDraw", [&](Row& row) {
        const Buff::TYPE buff = row.reference(fieldOf(row, "buff"), buffs, "buff");
        const float weight = row.number("weight", 0, kMost);
        if (!row.ok()) return;
        c.rewardDraw.push_back({buff, weight});
        total += weight;
    });
    // Weights cannot be negative, so the total is 0 only when each kept weight is 0 or no row was
    // kept.
    if (total <= 0)
        report.fatal("buffs.json", "rewardDraw", "no reward can be drawn: every weight is 0");

    auto order = root.find("hudOrder");
    if (order == root.end() || !order->is_array())
        return report.fatal("buffs.json", "hudOrder", "missing, or not a list");
    std::set<Buff::TYPE> shown;
    for (std::size_t i = 0; i < order->size(); ++i) {
        // The entries are bare names, not objects, so the Row serves only to resolve the name and
        // tell a failure; no field is read through it.
        Row row(report, "buffs.json", (*order)[i], fmt::format("hudOrder {0}", i + 1));
        const Buff::TYPE buff = row.reference((*order)[i], buffs, "buff");
        if (row.ok() && !shown.insert(buff).second) row.fail("the buff is listed twice");
        if (row.ok()) c.hudOrder.push_back(buff);
    }
}

void readMilestones(Report& report, const Json& root,
                    const std::map<std::string, Candy::TYPE>& candies, Catalogue& c) {
    auto start = root.find("gameStart");
    if (start == root.end() || !start->is_object()) {
        report.fatal("milestones.json", "gameStart", "missing, or not an object");
    } else {
        Row row(report, "milestones.json", *start, "gameStart");
        // The numbers go straight into the catalogue, a failed one as 0, which is why any failure
        // here is fatal instead of leaving something out.
        GameStart& g = c.gameStart;
        g.currentMinMagicStoneReward = row.integer("currentMinMagicStoneReward", 0, kMost);
        g.currentMaxMagicStoneReward = row.integer("currentMaxMagicStoneReward", 0, kMost);
        g.aBuffTimeSlow = row.integer("aBuffTimeSlow", 0, kMost);
        g.aBuffGuard = row.integer("aBuffGuard", 0, kMost);
        g.cBuffTimeSlow = row.integer("cBuffTimeSlow", 0, kMost);
        g.cBuffGuard = row.integer("cBuffGuard", 0, kMost);
        if (!row.ok())
            report.fatal("milestones.json", "gameStart", "a game cannot start without it");
    }
    std::set<std::int32_t> orders;
    eachRow(report, "milestones.json", root, "milestones", [&](Row& row) {
        Milestone m;
        m.order = row.integer("order", 0, kMost);
        m.newCandy = row.reference(fieldOf(row, "newCandy"), candies, "candy");
        m.newCandyChance = row.integer("newCandyChance", 0, kMost);
        const Json steps = fieldOf(row, "accumulatorChance");
        // A missing list arrives as null and fails here too, so a milestone without steps has to
        // say so with an empty list.
        if (!steps.is_array()) row.fail("\"accumulatorChance\" is not a list");
        for (const Json& step : steps.is_array() ? steps : Json::array()) {
            if (!step.is_object()) {
                row.fail("an \"accumulatorChance\" step is not an object");
                continue;
            }
            // The inner row tells the exact fault under the milestone's own entry name, but it has
            // its own ok flag, so a failure must be carried over to the outer row below.
            Row inner(report, "milestones.json", step, row.entry());
            ChanceStep s{inner.reference(fieldOf(inner, "candy"), candies, "candy"),
                         inner.integer("add", 0, kMost)};
            if (!inner.ok()) row.fail("in its \"accumulatorChance\"");
            // A failed step is added as well; the ok check further down then drops the whole
            // milestone with it.
            m.accumulatorChance.push_back(s);
        }
        m.accumulatorEach = row.integer("accumulatorEach", 0, kMost);
        m.accumulatorIngredient = row.integer("accumulatorIngredient", 0, kMost);
        m.accumulatorMinMagicStoneReward = row.integer("accumulatorMinMagicStoneReward", 0, kMost);
        m.accumulatorMaxMagicStoneReward = row.integer("accumulatorMaxMagicStoneReward", 0, kMost);
        m.accumulatorTimer = row.number("accumulatorTimer", 0, kMost);
        m.currentMaxIngredient = row.integer("currentMaxIngredient", 0, kMost);
        // The lower bound is above 0, so a timer of zero is refused.
        m.currentMaxTimer = row.number("currentMaxTimer", 0.001, kMost);
        if (!row.ok()) return;
        // Only good rows claim their order number. Orders must differ but need not rise, and the
        // list keeps the file's sequence.
        if (!orders.insert(m.order).second) return row.fail("another milestone has this order");
        c.milestones.push_back(std::move(m));
    });
    // The start of every game is the milestone at 0, and it brings in the starter candy.
    bool start0 = false;
    // Needs c.starter as the candy reader set it.
    for (const Milestone& m : c.milestones)
        start0 = start0 || (m.order == 0 && m.newCandy == c.starter);
    if (!start0)
        report.fatal("milestones.json", "milestones",
                     "no milestone at order 0 unlocks the starter candy");
}

void readDialog(Report& report, const Json& root, Catalogue& c) {
    auto lines = root.find("lines");
    if (lines == root.end() || !lines->is_array())
        return report.fatal("dialog.json", "lines", "missing, or not a list");
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const Json& line = (*lines)[i];
        if (line.is_string() && !line.get<std::string>().empty()) {
            c.dialog.push_back(line.get<std::string>());
            continue;
        }
        // A bad line costs only itself; the catalogue stays playable as long as one line remains.
        report.problem("dialog.json", fmt::format("line {0}", i + 1), "not a text (left out)");
    }
    if (c.dialog.empty()) report.fatal("dialog.json", "lines", "no customer line to say");
}

}  // namespace catalogue

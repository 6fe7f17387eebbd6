// The player's records: statistics and the top 10 as games are counted in, the records
// file against damage and newer versions, the achievements' data, and whole games played
// by the stand-in player counted once each, also when the run ends mid-game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/resources.hpp"
#include "autoplay/autoplay.hpp"
#include "game/game_scene.hpp"
#include "goals/records_keeper.hpp"
#include "records/achievements.hpp"
#include "records/records_file.hpp"
#include "records/stats_text.hpp"
#include "support/harness.hpp"

namespace {

// Feeds finished games to records::Records and checks the totals, streaks, top 10, achievements
// and daily scores that come out, with the records file kept in a temporary folder. The summaries
// made here follow from the orders, with 3 stones an order, 30 seconds, and rank D or, for no
// orders, F, so expected totals can be worked out by hand. A game is added to the records first,
// and only then is award asked what it earned. The keeper test instead plays whole games and
// compares the file with the result lines in the log.
records::GameSummary game(int orders, std::string date = "2026-12-25", std::map<std::string, int> candies = {}) {
    records::GameSummary g;
    g.orders = orders, g.stones = orders * 3, g.rank = orders ? "D" : "F", g.date = std::move(date);
    g.seconds = 30, g.candies = std::move(candies);
    return g;
}

std::string slurp(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is written out
// before a test loads it.
void write(const std::filesystem::path& f, const std::string& text) { std::ofstream(f, std::ios::binary) << text; }

TEST(Records, CountGamesIntoStatisticsStreaksAndATopTenThatKeepsTheEarlierOfEqualGames) {
    records::Records r;
    const int orders[] = {3, 0, 0, 7, 7, 1, 2, 9, 4, 5, 6, 8, 0};
    for (int i = 0; i < 13; i++) r.add(game(orders[i], "2026-12-" + std::to_string(10 + i), {{"Abbra", orders[i] / 2}}));

    EXPECT_EQ(r.games, 13);
    EXPECT_EQ(r.orders, 52);
    // game() gives 3 stones an order, and 52 * 3 = 156.
    EXPECT_EQ(r.stonesEarned, 156);
    EXPECT_DOUBLE_EQ(r.secondsPlayed, 13 * 30);
    // The best is taken from single games and not summed: the 9-order game gives 9 / 2 = 4.
    EXPECT_EQ(r.bestPerCandy["Abbra"], 4);
    EXPECT_EQ(r.scoringStreak, 0);
    EXPECT_EQ(r.bestScoringStreak, 9);  // 7, 7, 1, 2, 9, 4, 5, 6, 8
    // Only the final 0 counts; the pair of empty games near the start ended with the first 7.
    EXPECT_EQ(r.emptyGamesInARow, 1);

    ASSERT_EQ(r.top.size(), 10u);
    std::vector<int> best;
    for (const auto& g : r.top) best.push_back(g.orders);
    EXPECT_EQ(best, (std::vector<int>{9, 8, 7, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(r.top[2].date, "2026-12-13");  // the first of the two 7s
    EXPECT_FALSE(r.add(game(0)));            // too few to enter a full top 10
    EXPECT_TRUE(r.add(game(10)));
}

class RecordsFile : public ::testing::Test {
  protected:
    engine::TestDataFolder folder;
    std::filesystem::path file() { return folder.path() / records::FILE_NAME; }
};

TEST_F(RecordsFile, RoundTripsAndAMissingFileIsEmptyRecords) {
    EXPECT_EQ(records::load(folder.path()), records::Records{});
    // Loading a missing file only reads: it leaves no file behind until something is saved.
    EXPECT_FALSE(std::filesystem::exists(file()));
    records::Records r;
    r.add(game(4, "2026-12-24", {{"Teeny", 4}}));
    r.achievements["first_brew"] = "2026-12-24";
    ASSERT_TRUE(records::save(folder.path(), r));
    EXPECT_EQ(records::load(folder.path()), r);
}

TEST_F(RecordsFile, ADamagedOrNewerFileGivesTheDefaultsAndIsKeptAside) {
    // The brackets balance, so the text is valid JSON and only its 300 levels, over the limit of
    // 256, get it refused.
    const std::string deep = "{\"version\": 1, \"games\": " + std::string(300, '[') + std::string(300, ']') + "}";
    const struct {
        std::string text, says;
    } cases[] = {{"{\"version\": 1, \"games\": ", "not a file of ours"},
                 {"[1, 2]", "not a file of ours"},
                 {"{\"games\": 3}", "no version"},
                 {"{\"version\": 99, \"games\": 3}", "written by a newer Brewmire"},
                 {deep, "nests deeper than 256 levels"}};
    for (const auto& [text, says] : cases) {
        SCOPED_TRACE(says);
        // Removing the previous case's copy makes sure the one read below was made by this case.
        std::filesystem::remove(file().string() + ".damaged");
        write(file(), text);
        engine::log::Capture log;
        EXPECT_EQ(records::load(folder.path()), records::Records{});
        EXPECT_EQ(slurp(file().string() + ".damaged"), text);
        ASSERT_EQ(log.texts().size(), 1u);
        EXPECT_NE(log.texts()[0].find(says), std::string::npos) << log.texts()[0];
    }
}

TEST_F(RecordsFile, ImpossibleNumbersAreBroughtIntoRange) {
    write(file(), R"({"version": 1, "games": -5, "orders": "many", "top": [{"orders": -2}, 7]})");
    const records::Records r = records::load(folder.path());
    EXPECT_EQ(r.games, 0);
    EXPECT_EQ(r.orders, 0);
    // The bare 7 is no game object, yet it keeps a place in the list instead of being dropped.
    ASSERT_EQ(r.top.size(), 2u);
    EXPECT_EQ(r.top[0].orders, 0);
}

TEST(Achievements, TheShippedListLoadsWholeAndBadEntriesAreLeftOutByName) {
    engine::log::Capture shipped;
    const auto file = engine::Resources::findFile("goals/achievements", {".json"});
    ASSERT_TRUE(file);
    EXPECT_EQ(records::loadAchievements(*file).size(), 15u);
    EXPECT_TRUE(shipped.texts().empty());

    engine::TestDataFolder folder;
    const auto bad = folder.path() / "achievements.json";
    // Only the first entry is good. The others repeat an id, name an unknown kind, give an unknown
    // rank, lack a name and ask for 0 orders, which makes the five log lines.
    write(bad, R"({"achievements": [
        {"id": "a", "name": "A", "text": "t", "kind": "games", "value": 2},
        {"id": "a", "name": "B", "text": "t", "kind": "games", "value": 3},
        {"id": "c", "name": "C", "text": "t", "kind": "juggling", "value": 3},
        {"id": "d", "name": "D", "text": "t", "kind": "rank", "value": "Q"},
        {"id": "e", "text": "t", "kind": "games", "value": 1},
        {"id": "f", "name": "F", "text": "t", "kind": "orders_total", "value": 0}]})");
    engine::log::Capture log;
    const auto loaded = records::loadAchievements(bad);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].name, "A");
    EXPECT_EQ(log.texts().size(), 5u);
}

TEST(Achievements, AreEarnedOnceEachWhenTheirMeasureIsReached) {
    const auto file = engine::Resources::findFile("goals/achievements", {".json"});
    ASSERT_TRUE(file);
    const auto all = records::loadAchievements(*file);
    records::Records r;
    auto g = game(12, "2026-12-20", {{"Abbra", 10}});
    g.rank = "C";
    r.add(g);
    std::vector<std::string> names;
    // award enters what it grants in r.achievements with the date, which is why the same game
    // earns nothing on the second call below.
    for (const auto* a : records::award(all, r, g, g.date)) names.push_back(a->name);
    EXPECT_EQ(names, (std::vector<std::string>{"First Brew", "Busy Counter", "Rising Star", "Specialist"}));
    EXPECT_TRUE(records::award(all, r, g, "2026-12-21").empty());
    EXPECT_EQ(r.achievements["busy_counter"], "2026-12-20");
    EXPECT_NE(records::statsText(r, all).find("Achievements (4 of 15)"), std::string::npos);
}

// The stand-in player plays from the splash; every game over counts one game, and the game
// the run ends in counts too, once.
TEST(RecordsKeeper, CountsEveryGameOnceIncludingTheOneTheRunEndsIn) {
    engine::TestDataFolder folder;
    int results = 0, ordersInResults = 0;
    {
        // Declared before the harness and so destroyed after it: what the harness writes while
        // closing down still goes to this folder.
        gametest::TempDataFolder at(folder.path());
        testing_support::Harness h(9);
        auto& player = static_cast<Autoplay&>(h.world->addSubsystem(std::make_unique<Autoplay>(0.75f, 9)));
        ASSERT_TRUE(h.load("Splash"));
        for (int i = 0; i < 60 * 400 && player.gamesStarted() < 3; ++i) h.step();
        ASSERT_EQ(player.gamesStarted(), 3);
        for (int i = 0; i < 60 * 20; ++i) h.step();  // well into the third game's first order
        for (const auto& line : h.log.texts()) {
            int completed = 0;
            // sscanf returns 1 only when the line begins with this text and a number follows, so
            // other log lines are skipped.
            if (std::sscanf(line.c_str(), "Game result: orders completed %d", &completed) == 1)
                ++results, ordersInResults += completed;
        }
        ASSERT_EQ(results, 2);
        // The third game is still in play, so the file holds two games; the third is added when
        // the harness goes.
        EXPECT_EQ(records::load(folder.path()).games, 2);
    }
    const records::Records r = records::load(folder.path());
    EXPECT_EQ(r.games, 3);
    // The third game has no result line, but its orders are in the file, so the total may exceed
    // the sum from the log.
    EXPECT_GE(r.orders, ordersInResults);
    EXPECT_GT(r.secondsPlayed, 20);
    EXPECT_EQ(r.top.size(), 3u);
    EXPECT_TRUE(r.candiesMet.count("PEANUT_BUTTER")) << "every game meets the starter";
}

}  // namespace

namespace {

TEST(DailyRecords, TheFirstAttemptOfADayScoresAndDaysInARowMakeTheStreak) {
    records::Records r;
    struct Step { const char* date; int orders; bool scored; int streak; };
    // On the 27th the streak is 1, as the 26th is missing; scoring the 26th joins 23 to 27 into 5.
    // The impossible date is refused and changes nothing.
    const Step steps[] = {
        {"2026-12-23", 5, true, 1},  {"2026-12-23", 9, false, 1},  // a second try is practice
        {"2026-12-24", 3, true, 2},  {"2026-12-25", 8, true, 3},
        {"2026-12-27", 4, true, 1},  // a day missed starts again
        {"2026-12-26", 6, true, 5},  // played late (the clock went back): the gap is filled
        {"2026-02-30", 1, false, 5},  // no such day
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.date);
        EXPECT_EQ(r.scoreDaily(s.date, game(s.orders, s.date)), s.scored);
        EXPECT_EQ(r.dailyStreak, s.streak);
    }
    // The practice run's 9 must not replace the first attempt's 5.
    EXPECT_EQ(r.daily["2026-12-23"].orders, 5);
    EXPECT_EQ(r.bestDailyStreak, 5);
    EXPECT_FALSE(r.dailyOpen("2026-12-25"));
    EXPECT_EQ(records::dailyShareText("2026-12-25", {23, "B"}, 3), "Brewmire daily 2026-12-25 - 23 orders - rank B - streak 3");
    EXPECT_EQ(records::dailyShareText("2026-12-25", {1, ""}, 1), "Brewmire daily 2026-12-25 - 1 order - rank - - streak 1");

    engine::TestDataFolder folder;
    ASSERT_TRUE(records::save(folder.path(), r));
    EXPECT_EQ(records::load(folder.path()), r);
}

}  // namespace

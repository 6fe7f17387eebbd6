// The daily game as a player meets it: every run of a date plays the same game, whatever the
// player's save holds, another date plays another game, and only the day's first finish scores.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/data_folder.hpp"
#include "records/records_file.hpp"

namespace {

// The game-rule lines of a headless autoplayed daily game, up to its result (the run then
// goes on to ordinary games, which are the player's own).
std::vector<std::string> dailyRun(const std::filesystem::path& data, const std::string& date, float seconds = 120) {
    const auto log = data / ("daily-" + date + ".log");
    const std::string cmd = "BREWMIRE_DATA_DIR='" + data.string() + "' '" BREWMIRE_PROGRAM "' --headless --autoplay=0.8 " +
                            "--daily " + date + " --seconds " + std::to_string(seconds) + " --log '" + log.string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::vector<std::string> rules;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("] [info] ");
        if (at == std::string::npos) continue;
        std::string text = line.substr(at + 9);
        // The result's best and stones owned are the player's own, not the game's.
        if (text.rfind("Game result", 0) == 0) text = text.substr(0, text.find(';'));
        for (const char* rule : {"New Order", "Selected from", "Calculate currentChance", "Game result"})
            if (text.rfind(rule, 0) == 0) rules.push_back(text);
        if (text.rfind("Game result", 0) == 0) break;
    }
    return rules;
}

TEST(DailyRun, EveryRunOfADatePlaysTheSameGameAndAnotherDateAnother) {
    engine::TestDataFolder fresh, played, other;
    // A player with games behind them (the first-run card seen, stones and a best in the save).
    ASSERT_EQ(std::system(("BREWMIRE_DATA_DIR='" + played.path().string() + "' '" BREWMIRE_PROGRAM
                           "' --headless --autoplay --seed 3 --seconds 200 --log /dev/null").c_str()),
              0);
    const auto a = dailyRun(fresh.path(), "2026-12-25");
    const auto b = dailyRun(played.path(), "2026-12-25");
    const auto c = dailyRun(other.path(), "2026-12-26");
    ASSERT_GT(a.size(), 10u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);

    // The day's first finish is its score; the second run of the day is practice.
    records::Records r = records::load(fresh.path());
    ASSERT_EQ(r.daily.count("2026-12-25"), 1u);
    const int scored = r.daily["2026-12-25"].orders;
    dailyRun(fresh.path(), "2026-12-25", 30);
    r = records::load(fresh.path());
    EXPECT_EQ(r.daily["2026-12-25"].orders, scored);
    EXPECT_EQ(r.dailyStreak, 1);
}

}  // namespace

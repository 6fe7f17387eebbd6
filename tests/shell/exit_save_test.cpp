// The real program keeps what a game earned however it ends, and two of them on one data
// folder lose nothing of each other's.
#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/data_folder.hpp"
#include "save_fixture.hpp"
#include "support/program.hpp"

namespace {

using testing_support::Program;

struct Earned {
    std::int64_t stones = 0, best = 0;
    int games = 0, unfinished = 0;
};

// Every game's line in a log: game overs and the one the program ended in.
Earned earnedIn(const std::string& log) {
    static const std::regex line(R"((Game result|SaveLoad: unfinished game kept): orders completed (\d+), magic stones earned (\d+))");
    Earned e;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) {
        e.stones += std::stoll((*it)[3]);
        e.best = std::max<std::int64_t>(e.best, std::stoll((*it)[2]));
        ++((*it)[1] == "Game result" ? e.games : e.unfinished);
    }
    return e;
}

ProgressFields saved(const std::filesystem::path& folder) {
    return progressFormat::decode(savetest::readBytes(folder / "playerProgress.sav")).fields;
}

std::vector<std::string> autoplay(const std::string& seed, const std::string& seconds, const std::filesystem::path& log,
                                  const char* skill = "--autoplay") {
    return {"--headless", skill, "--seed", seed, "--scene", "Game", "--seconds", seconds, "--log", log.string()};
}

TEST(ExitSave, AGameTheProgramEndsInIsKeptOnce) {
    const struct {
        const char* how;
        int signal;  // 0: the run's own --seconds end
    } cases[] = {{"end of --seconds", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        engine::TestDataFolder data, outputs;
        const auto log = outputs.path() / "run.log";
        Program run(autoplay("3", c.signal ? "100000" : "60", log), {"BREWMIRE_DATA_DIR=" + data.path().string()},
                    outputs.path());
        ASSERT_TRUE(run.started());
        if (c.signal) {
            // Some orders paid first, then the desktop asks the game to stop.
            ASSERT_TRUE(Program::waitUntil([&] { return testing_support::readFile(log).find("Reward: 5 ") != std::string::npos; }));
            run.signal(c.signal);
        }
        const auto exit = run.wait();
        EXPECT_EQ(exit.code, 0) << "signal " << exit.signal;
        const Earned e = earnedIn(testing_support::readFile(log));
        EXPECT_EQ(e.games, 0);
        EXPECT_EQ(e.unfinished, 1);
        EXPECT_GT(e.stones, 0);
        EXPECT_EQ(saved(data.path()).magicStone, e.stones);
        EXPECT_EQ(saved(data.path()).highestOrder, e.best);
        // A game without its end is no replay: nothing kept that could not verify.
        EXPECT_FALSE(std::filesystem::exists(data.path() / "last-game.replay"));
    }
}

TEST(ExitSave, TwoGamesOnOneFolderKeepBothGamesStones) {
    engine::TestDataFolder data, outputs;
    const auto logA = outputs.path() / "a.log", logB = outputs.path() / "b.log";
    std::filesystem::create_directory(outputs.path() / "a");
    std::filesystem::create_directory(outputs.path() / "b");
    const std::vector<std::string> env{"BREWMIRE_DATA_DIR=" + data.path().string()};
    // Weak play: many short games, so both save often and at nearly the same moments.
    Program a(autoplay("1", "150", logA, "--autoplay=0.4"), env, outputs.path() / "a");
    Program b(autoplay("2", "150", logB, "--autoplay=0.4"), env, outputs.path() / "b");
    ASSERT_TRUE(a.started() && b.started());
    EXPECT_EQ(a.wait(std::chrono::seconds(240)).code, 0);
    EXPECT_EQ(b.wait(std::chrono::seconds(240)).code, 0);
    const Earned ea = earnedIn(testing_support::readFile(logA)), eb = earnedIn(testing_support::readFile(logB));
    ASSERT_GT(ea.games + eb.games, 4);
    EXPECT_EQ(saved(data.path()).magicStone, ea.stones + eb.stones);
    EXPECT_EQ(saved(data.path()).highestOrder, std::max(ea.best, eb.best));
}

}  // namespace

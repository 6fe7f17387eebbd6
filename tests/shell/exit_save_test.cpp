// The real program keeps what a game earned however it ends, and two of them on one data
// folder lose nothing of each other's.
#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/data_folder.hpp"
#include "progress/save_fixture.hpp"
#include "support/program.hpp"
#include "support/xvfb.hpp"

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
    enum class End { Seconds, Signal, WindowClosed };
    const struct {
        const char* how;
        End end;
        int signal = 0;
    } cases[] = {{"end of --seconds", End::Seconds},
                 {"SIGTERM", End::Signal, SIGTERM},
                 {"SIGINT", End::Signal, SIGINT},
                 {"window closed", End::WindowClosed}};
    testing_support::Xvfb x;  // the window's screen
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        engine::TestDataFolder data, outputs;
        const auto log = outputs.path() / "run.log";
        std::vector<std::string> args = autoplay("3", c.end == End::Seconds ? "60" : "100000", log);
        std::vector<std::string> env{"BREWMIRE_DATA_DIR=" + data.path().string()};
        if (c.end == End::WindowClosed) {
            ASSERT_TRUE(x.available()) << "Xvfb did not start";
            args.erase(args.begin());  // in a window, not --headless
            env.insert(env.end(), {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                   "ALSOFT_DRIVERS=null"});
        }
        Program run(args, env, outputs.path());
        ASSERT_TRUE(run.started());
        if (c.end != End::Seconds) {
            // Some orders paid first (fewer in a window, which plays in real time), then the
            // desktop stops the game.
            const std::string paid = c.end == End::WindowClosed ? "Reward: 3 " : "Reward: 5 ";
            ASSERT_TRUE(Program::waitUntil(
                [&] { return testing_support::readFile(log).find(paid) != std::string::npos; }, std::chrono::seconds(60)));
            const std::string close = "DISPLAY=" + x.display() + " xdotool search --name Brewmire windowclose >/dev/null 2>&1";
            if (c.end == End::Signal) {
                run.signal(c.signal);
            } else {
                EXPECT_EQ(std::system(close.c_str()), 0);
            }
        }
        const auto exit = run.wait();
        EXPECT_EQ(exit.code, 0) << "signal " << exit.signal << "\n" << run.standardError();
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

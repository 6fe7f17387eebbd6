// A game played in a real window (under Xvfb) with keys and clicks at a person's uneven
// moments, recorded, then replayed headless: the same game-rule lines and the same result.
// The window plays with reduced motion on and another window size than headless uses.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <random>
#include <thread>

#include "program.hpp"
#include "support/xvfb.hpp"
#include "replay/replay_file.hpp"

namespace {

using namespace replay_test;
using namespace std::chrono_literals;

bool onPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

int xdo(const testing_support::Xvfb& d, const std::string& args) {
    return std::system(("DISPLAY=" + d.display() + " xdotool " + args + " >/dev/null 2>&1").c_str());
}

TEST(WindowReplay, AGamePlayedByHandInAWindowReplaysHeadlessTheSame) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps)";
    testing_support::Xvfb display("800x1000x24");
    ASSERT_TRUE(display.available()) << "Xvfb did not start";
    Folder files, data;
    std::ofstream(data / "settings.json") << R"({"musicVolume": 0.5, "effectsVolume": 0.5, "reduceMotion": true, "fullScreen": false})";
    const fs::path replayFile = files / "game.replay", log = files / "window.log";
    testing_support::Program game(
        {BREWMIRE_PROGRAM,
         {"--seed", "11", "--record", replayFile.string(), "--log", log.string(), "--seconds", "300"},
         {"DISPLAY=" + display.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null",
          "BREWMIRE_WINDOW_SIZE=450x800", "BREWMIRE_DATA_DIR=" + data.path.string()},
         files / "out", files / "err"});
    ASSERT_TRUE(game.started());
    // The window takes a moment to open (and a search right after the display starts can miss).
    bool focused = false;
    for (int i = 0; i < 100 && !focused; ++i) {
        focused = xdo(display, "search --name Brewmire windowfocus --sync") == 0;
        if (!focused) std::this_thread::sleep_for(200ms);
    }
    ASSERT_TRUE(focused) << "no game window on " << display.display() << "\n" << readText(files / "err");
    // A person: past the splash, play, then keys and clicks at uneven moments until it ends.
    std::mt19937 person(20261225);
    auto pause = [&](int lo, int hi) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(lo, hi)(person)));
    };
    pause(600, 900);
    xdo(display, "key Return");
    pause(1500, 2200);
    xdo(display, "key Return");
    const auto giveUp = std::chrono::steady_clock::now() + 120s;
    while (!fs::exists(replayFile) && std::chrono::steady_clock::now() < giveUp) {
        pause(150, 1300);
        if (std::uniform_int_distribution<int>(0, 2)(person) == 0) {
            const int x = std::uniform_int_distribution<int>(20, 430)(person);
            const int y = std::uniform_int_distribution<int>(300, 780)(person);
            xdo(display, "search --name Brewmire mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) +
                             " click 1");
        } else {
            xdo(display, "key space");
        }
    }
    game.signal(SIGTERM);
    game.wait();
    ASSERT_TRUE(fs::exists(replayFile)) << "the game did not end in two minutes of play\n" << readText(files / "err");
    const auto played = gameRuleLines(readText(log));
    ASSERT_FALSE(played.empty());
    auto read = replay::ReadFile(replayFile);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_GT(read.replay->inputs.size(), 4u) << "the player's keys and clicks were recorded";

    Ran verified = run({"--replay", replayFile.string(), "--headless", "--verify"});
    EXPECT_EQ(verified.code, 0) << verified.err;
    EXPECT_EQ(verified.out, "Result: " + read.replay->result.line() + "\n");
    const fs::path replayLog = files / "replayed.log";
    Ran again = run({"--replay", replayFile.string(), "--headless", "--log", replayLog.string()});
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(gameRuleLines(readText(replayLog)), played);
}

}  // namespace

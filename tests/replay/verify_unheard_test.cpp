// A verification plays the game with no sound service at all. The sound decides nothing, so
// every kind of replay comes to the same verdict, and the game says the same game-rule lines,
// with its sound and without.
#include <gtest/gtest.h>

#include <future>

#include <fmt/format.h>

#include "daily/daily_seed.hpp"
#include "engine/core/log.hpp"
#include "program.hpp"
#include "replay/replay_file.hpp"
#include "replay/verify.hpp"

namespace {

using namespace replay_test;

// Has the real program play and record games, then verifies each replay twice inside the test
// process, with sound and without, and compares the two outcomes. recorded() and laterGame()
// supply the replays, and the test alters copies of one to get both verdicts. If a game cannot be
// read back, the failure is noted and an empty replay stands in, so the other cases still run.
replay::Replay recorded(const Folder& files, const std::string& name, std::vector<std::string> args) {
    const fs::path file = files / (name + ".replay");
    args.insert(args.end(), {"--record", file.string()});
    const Ran ran = run(args);
    EXPECT_EQ(ran.code, 0) << name << ": " << ran.err;
    auto read = replay::ReadFile(file);
    EXPECT_TRUE(read.replay) << name << ": " << read.error;
    return read.replay ? *read.replay : replay::Replay{};
}

// The last game of a run of several: its generator far along, its progress changed.
replay::Replay laterGame() {
    // Named here rather than left to run(), whose own data folder is gone by the time it returns.
    Folder data;
    const Ran ran = run({"--headless", "--autoplay=0.5", "--seed", "13", "--seconds", "240"},
                        {"BREWMIRE_DATA_DIR=" + data.path.string()});
    EXPECT_EQ(ran.code, 0) << ran.err;
    auto read = replay::ReadFile(data / "last-game.replay");
    EXPECT_TRUE(read.replay) << read.error;
    return read.replay ? *read.replay : replay::Replay{};
}

struct Outcome {
    std::string verdict;
    std::vector<std::string> ruleLines;
};

Outcome verified(const replay::Replay& r, replay::Sound sound) {
    // Set up before Verify so that the lines logged during the verification are caught.
    engine::log::Capture log;
    const replay::Verdict v = replay::Verify(r, {}, sound);
    std::string text;
    // gameRuleLines() splits its text at line ends, so each one is put back.
    for (const auto& line : log.texts()) text += line + "\n";
    // An end step of 0 is shown as an empty result. One string for the whole verdict lets a single
    // comparison cover it and print it.
    return {fmt::format("ok {} reason \"{}\" result \"{}\"", v.ok, v.reason, v.result.endStep ? v.result.line() : ""),
            gameRuleLines(text)};
}

TEST(VerifyUnheard, EveryKindOfReplayComesOutAsItDoesWithItsSound) {
    Folder files;
    // Read once, so the seed and the date stored in the replay agree even if midnight passes
    // during the run.
    const std::string today = daily::TodayUtc();
    // The games are played side by side to save time. The lambda uses files and today by
    // reference; both are declared before the future, whose destructor waits for the task. Inside,
    // daily:: still means the namespace, as a name before :: is not looked up among variables.
    auto daily = std::async(std::launch::async, [&] {
        replay::Replay r = recorded(files, "daily", {"--headless", "--autoplay=0.8", "--seed",
                                                     std::to_string(daily::DailySeed(today)), "--seconds", "300",
                                                     "--scene", "Game"});
        // The program was given only the seed, so the date is added afterwards.
        r.daily = today;
        return r;
    });
    auto later = std::async(std::launch::async, [] { return laterGame(); });
    const replay::Replay first =
        recorded(files, "first", {"--headless", "--autoplay=0.9", "--seed", "1", "--seconds", "300"});
    replay::Replay cut = first, timers = first, otherProgress = first;
    cut.inputs.resize(cut.inputs.size() / 2);
    // Unlike the other two edits, this one is expected to reproduce still.
    timers.assists["timers"] = 1.5;
    otherProgress.progress.firstRun = !first.progress.firstRun;
    struct Case {
        const char* what;
        replay::Replay replay;
        bool reproduces;
    } cases[] = {
        {"a first game", first, true},
        {"a daily game", daily.get(), true},
        {"the last game of a run", later.get(), true},
        {"with longer timers", timers, true},
        {"cut off in its middle", cut, false},
        {"with another player's progress", otherProgress, false},
    };
    for (const Case& c : cases) {
        const Outcome heard = verified(c.replay, replay::Sound::On);
        const Outcome unheard = verified(c.replay, replay::Sound::Off);
        EXPECT_EQ(unheard.verdict, heard.verdict) << c.what;
        // Equal verdicts could both be wrong, so the shared one is also held against the expected
        // answer.
        EXPECT_EQ(unheard.verdict.rfind("ok true", 0) == 0, c.reproduces) << c.what << ": " << unheard.verdict;
        // Two empty lists would compare equal and prove nothing.
        EXPECT_FALSE(heard.ruleLines.empty()) << c.what;
        EXPECT_EQ(unheard.ruleLines, heard.ruleLines) << c.what;
    }
}

}  // namespace

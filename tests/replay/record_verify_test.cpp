// Recording and proving games with the real program: a recorded game verifies headless and
// plays the same game-rule lines; an edited or damaged replay is one line and exit 1; the
// last and best games are kept, and a later game of a run verifies as well as the first.
#include <gtest/gtest.h>

#include "program.hpp"
#include "replay/replay_file.hpp"

namespace {

using namespace replay_test;

// The log's game-rule lines of the first game of a seeded autoplay run, and its replay.
struct Recorded {
    Folder files;
    Ran run;
    fs::path replay = files / "game.replay";
    fs::path log = files / "game.log";
};

void record(Recorded& r, const std::string& seed, const std::string& skill, std::vector<std::string> env = {}) {
    r.run = replay_test::run({"--headless", "--autoplay=" + skill, "--seed", seed, "--seconds", "400", "--record",
                              r.replay.string(), "--log", r.log.string()},
                             std::move(env));
}

TEST(RecordAndVerify, AnAutoplayedGameVerifiesAndReplaysItsGameRuleLines) {
    for (auto [seed, skill] : {std::pair{"1", "0.9"}, {"7", "0.6"}, {"7", "0.2"}}) {
        Recorded r;
        record(r, seed, skill);
        ASSERT_EQ(r.run.code, 0) << skill << r.run.err;
        ASSERT_TRUE(fs::exists(r.replay)) << skill;
        const fs::path replayLog = r.files / "replayed.log";
        Ran verified = run({"--replay", r.replay.string(), "--headless", "--verify"});
        EXPECT_EQ(verified.code, 0) << skill << verified.err;
        const auto played = gameRuleLines(readText(r.log));
        ASSERT_FALSE(played.empty());
        // The result line it prints is the recorded game's.
        auto read = replay::ReadFile(r.replay);
        ASSERT_TRUE(read.replay) << read.error;
        EXPECT_EQ(verified.out, "Result: " + read.replay->result.line() + "\n");
        // And played back with its log, the game says what the recorded one said, line for line.
        Ran again = run({"--replay", r.replay.string(), "--headless", "--log", replayLog.string()});
        EXPECT_EQ(again.code, 0) << again.err;
        EXPECT_EQ(gameRuleLines(readText(replayLog)), played) << skill;
    }
}

TEST(RecordAndVerify, ATenMinuteGameIsSmall) {
    // Near-perfect play lasts; this seed's first game ends after more than nine minutes.
    Recorded r;
    r.run = run({"--headless", "--autoplay=0.98", "--seed", "3", "--seconds", "1500", "--record", r.replay.string()});
    ASSERT_EQ(r.run.code, 0) << r.run.err;
    auto read = replay::ReadFile(r.replay);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_GT(read.replay->result.endStep, 9u * 60 * 60);
    EXPECT_LT(fs::file_size(r.replay), 100u * 1024);
}

TEST(RecordAndVerify, AGameLongerThanAReplayKeepsIsNotRecordedOn) {
    // This seed's first game goes on for well over an hour; its recording stops there.
    Recorded r;
    r.run = run({"--headless", "--autoplay", "--seed", "7", "--seconds", "3605", "--record", r.replay.string(), "--log",
                 r.log.string()});
    EXPECT_EQ(r.run.code, 1);
    EXPECT_FALSE(fs::exists(r.replay));
    const std::string log = readText(r.log);
    EXPECT_NE(log.find("Replay not written to " + r.replay.string() +
                       ": the game went on for more than an hour, longer than a replay is kept"),
              std::string::npos)
        << log;
}

TEST(RecordAndVerify, WhatDiffersIsOneLineAndExitOne) {
    Recorded r;
    record(r, "42", "0.5");
    ASSERT_EQ(r.run.code, 0) << r.run.err;
    auto read = replay::ReadFile(r.replay);
    ASSERT_TRUE(read.replay) << read.error;
    replay::Replay game = *read.replay;

    // A result the inputs do not lead to (checksum made to match, as a cheat would).
    replay::Replay claimed = game;
    claimed.result.ordersCompleted += 5;
    // Inputs that do not play that game: the first half only.
    replay::Replay cut = game;
    cut.inputs.resize(cut.inputs.size() / 2);
    // Another player's progress (the first-run card is not shown).
    replay::Replay other = game;
    other.progress.firstRun = !other.progress.firstRun;
    struct Case {
        const char* what;
        replay::Replay replay;
    } cases[] = {{"a claimed result", claimed}, {"half the inputs", cut}, {"other progress", other}};
    for (const Case& c : cases) {
        const fs::path file = r.files / "edited.replay";
        ASSERT_EQ(replay::WriteFile(file, c.replay), "");
        Ran v = run({"--replay", file.string(), "--headless", "--verify"});
        EXPECT_EQ(v.code, 1) << c.what;
        EXPECT_EQ(v.out, "") << c.what;
        EXPECT_EQ(std::count(v.err.begin(), v.err.end(), '\n'), 1) << c.what << ": " << v.err;
        EXPECT_NE(v.err.find("does not reproduce"), std::string::npos) << c.what << ": " << v.err;
    }
}

TEST(RecordAndVerify, ABadFileOrFlagIsOneLine) {
    Folder f;
    std::ofstream(f / "cut.replay") << "BREWRPLY\x01";
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--replay", (f / "cut.replay").string(), "--headless", "--verify"}, 1, "not a replay"},
        {{"--replay", (f / "missing.replay").string(), "--headless", "--verify"}, 1, "cannot read"},
        {{"--replay", (f / "cut.replay").string()}, 1, "not a replay"},
        {{"--headless", "--verify"}, 1, "--verify needs --replay"},
        {{"--replay", (f / "cut.replay").string(), "--verify"}, 1, "--verify needs --headless"},
        {{"--headless", "--record", (f / "no" / "folder.replay").string()}, 1, "cannot write"},
        {{"--headless", "--record", (f / "r.replay").string(), "--dt", "0.02"}, 1, "standard step"},
    };
    for (const Case& c : cases) {
        Ran v = run(c.args);
        EXPECT_EQ(v.code, c.code) << c.says;
        EXPECT_NE(v.err.find(c.says), std::string::npos) << v.err;
    }
}

TEST(KeptGames, TheLastAndTheBestGameOfARunAreKeptAndVerify) {
    Folder data;
    // Several games: the last one starts with the generator far along and progress changed.
    Ran played = run({"--headless", "--autoplay=0.5", "--seed", "13", "--seconds", "240"},
                     {"BREWMIRE_DATA_DIR=" + data.path.string()});
    ASSERT_EQ(played.code, 0) << played.err;
    for (const char* kept : {"last-game.replay", "best-game.replay"}) {
        ASSERT_TRUE(fs::exists(data / kept)) << kept;
        Ran v = run({"--replay", (data / kept).string(), "--headless", "--verify"});
        EXPECT_EQ(v.code, 0) << kept << ": " << v.err;
    }
    auto last = replay::ReadFile(data / "last-game.replay");
    ASSERT_TRUE(last.replay);
    EXPECT_GT(last.replay->draws, 0u) << "the last game is not the first";
    EXPECT_FALSE(last.replay->progress.firstRun);
}

TEST(KeptGames, WatchingAGameLeavesThePlayersDataAsItWas) {
    Recorded r;
    record(r, "1", "0.8");
    ASSERT_EQ(r.run.code, 0) << r.run.err;
    Folder data;
    // The player's own save and kept games: none of it may change.
    Ran own = run({"--headless", "--autoplay=0.3", "--seed", "5", "--seconds", "60"},
                  {"BREWMIRE_DATA_DIR=" + data.path.string()});
    ASSERT_EQ(own.code, 0);
    std::map<std::string, std::string> before;
    for (auto& e : fs::directory_iterator(data.path)) before[e.path().filename()] = readText(e.path());
    for (auto args : {std::vector<std::string>{"--replay", r.replay.string(), "--headless", "--verify"},
                      std::vector<std::string>{"--replay", r.replay.string(), "--headless"}}) {
        Ran v = run(args, {"BREWMIRE_DATA_DIR=" + data.path.string()});
        EXPECT_EQ(v.code, 0) << v.err;
    }
    std::map<std::string, std::string> after;
    for (auto& e : fs::directory_iterator(data.path)) after[e.path().filename()] = readText(e.path());
    EXPECT_EQ(after, before);
}

}  // namespace

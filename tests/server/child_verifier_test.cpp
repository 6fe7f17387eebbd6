// The verify children: cut-offs with small stand-in programs in their place (one that waits,
// one that spins, one that crashes, ones that answer nonsense, one that is not there), and
// the real child kept warm: a replay it re-plays after others comes out as it does alone.
#include "child_verifier.hpp"
#include "replay_fixtures.hpp"

#include <sys/stat.h>

namespace {

using namespace server_test;
using server::Verdict;

fs::path StandIn(const TempDir& dir, const std::string& name, const std::string& script) {
    const auto program = dir / name;
    WriteFile(program, "#!/bin/sh\n" + script + "\n");
    chmod(program.c_str(), 0755);
    return program;
}

TEST(ChildVerifier, CutsOffAndRejectsWhatDoesNotAnswer) {
    TempDir dir;
    struct Case { std::string name, script; Verdict::Kind kind; std::string says; };
    const std::vector<Case> cases = {
        {"waits", "exec sleep 30", Verdict::Kind::Rejected, "too long"},
        {"spins", "while :; do :; done", Verdict::Kind::Rejected, "too long"},
        {"crashes", "kill -SEGV $$", Verdict::Kind::Rejected, "stopped"},
        {"babbles", "read number length; head -c $length > /dev/null; echo not json", Verdict::Kind::Rejected, "stopped"},
    };
    server::VerifyLimits limits;
    limits.maxCpuSeconds = 0.5;
    for (const auto& c : cases) {
        const auto program = StandIn(dir, c.name, c.script);
        const auto started = std::chrono::steady_clock::now();
        const Verdict v = server::ChildVerifier(program.string(), limits).verify(std::string(200000, 'r'));
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(v.kind, c.kind) << c.name << ": " << v.reason;
        EXPECT_NE(v.reason.find(c.says), std::string::npos) << c.name << ": " << v.reason;
        EXPECT_LT(took, 10.0) << c.name;
    }
    const Verdict missing = server::ChildVerifier((dir / "not-there").string(), limits).verify("r");
    EXPECT_EQ(missing.kind, Verdict::Kind::Unavailable) << missing.reason;
}

// A child that answers each request twice: the second answer is never taken for the next
// replay's, and the child is replaced.
TEST(ChildVerifier, AnAnswerOutOfTurnIsNeverTaken) {
    TempDir dir;
    const auto program = StandIn(dir, "twice", R"(while read number length; do
  head -c "$length" > /dev/null
  echo "{\"request\":$number,\"result\":\"rejected\",\"reason\":\"no\"}"
  echo "{\"request\":$number,\"result\":\"accepted\",\"ordersCompleted\":99}"
done)");
    server::ChildVerifier verifier(program.string(), {});
    for (int i = 0; i < 3; ++i) {
        const Verdict v = verifier.verify("replay");
        EXPECT_NE(v.kind, Verdict::Kind::Accepted) << "verification " << i + 1;
    }
    EXPECT_GE(verifier.totals().childrenStarted, 2u);
}

std::string Describe(const Verdict& v) {
    return fmt::format("kind {} orders {} daily {} reason \"{}\" played \"{}\"", static_cast<int>(v.kind),
                       v.ordersCompleted, v.daily.value_or("-"), v.reason, v.played);
}

// Games that leave the most behind (a daily game, one cut off in its middle, one with
// longer timers, a first game with its welcome card, one without) in one child, forwards
// and backwards: each comes out exactly as it does in a child of its own.
TEST(ChildVerifier, AWarmChildGivesEachReplayWhatAFreshOneWould) {
    TempDir dir;
    auto daily = std::async(std::launch::async, [&] { return RecordDaily(dir, server::TodayUtc(), "0.8"); });
    const std::string game = RecordGame(dir, 7, "0.8");
    struct Case { std::string what, bytes; bool ends; };
    const std::vector<Case> cases = {
        {"a daily game", daily.get(), true},
        {"a game cut off in its middle", Forged(game, [](replay::Replay& r) { r.inputs.resize(r.inputs.size() / 2); }), false},
        {"with longer timers", Forged(game, [](replay::Replay& r) { r.assists["timers"] = 1.5; }), true},
        {"a first game", game, true},
        {"a game after the first", Forged(game, [](replay::Replay& r) { r.progress.firstRun = false; }), true},
    };
    const server::VerifyLimits limits;
    std::vector<std::string> alone;
    for (const auto& c : cases) {
        server::ChildVerifier fresh(BREWMIRE_SERVER, limits);
        const Verdict v = fresh.verify(c.bytes);
        EXPECT_EQ(!v.played.empty(), c.ends) << c.what << ": " << Describe(v);
        alone.push_back(Describe(v));
    }
    EXPECT_EQ(Parsed(cases[0].bytes).daily, server::TodayUtc());
    EXPECT_NE(alone[3], alone[4]) << "the welcome card made no difference to the game";
    server::ChildVerifier warm(BREWMIRE_SERVER, limits);
    for (size_t i = 0; i < cases.size() * 2; ++i) {
        const size_t at = i < cases.size() ? i : cases.size() * 2 - 1 - i;
        EXPECT_EQ(Describe(warm.verify(cases[at].bytes)), alone[at]) << cases[at].what << ", verification " << i + 1;
    }
    const server::VerifyTotals totals = warm.totals();
    EXPECT_EQ(totals.childrenStarted, 1u);
    EXPECT_EQ(totals.verifications, cases.size() * 2);
    EXPECT_GT(totals.cost.steps, totals.cost.gameStart);
}

}  // namespace

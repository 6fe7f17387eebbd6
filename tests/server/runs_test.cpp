// Real games, recorded by the game itself, posted to the real server: what it accepts,
// what it refuses and why, and that nothing it answered 201 for is ever lost.
#include "replay_fixtures.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <set>

namespace {

using namespace server_test;
using nlohmann::json;

// Posts recorded games over HTTP to a server process the test starts, then checks the status, the
// JSON answer and the names on the boards. A usual test records first, starts a Server on a
// database inside its TempDir, posts, and reads the result back through BoardNames. Tests about
// restarts open a second Server on the same database path, so what they see must have come from
// disk. TempDir is declared before anything that uses it and is therefore destroyed last, after
// the server has ended. Body parses without throwing: text that is not JSON gives a discarded
// value, and the checks on it then fail.
json Body(const httplib::Result& res) { return json::parse(res->body, nullptr, false); }

// Returns the names in the order the server lists them. A failed request is recorded with
// ADD_FAILURE, because the ASSERT macros cannot be used in a function that returns a value; the
// empty list returned then cannot pass for an empty board.
std::vector<std::string> BoardNames(const Server& server, const std::string& path) {
    auto res = server.client()->Get(path.c_str());
    std::vector<std::string> names;
    if (!res || res->status != 200) {
        ADD_FAILURE() << path << ": " << (res ? std::to_string(res->status) + " " + res->body : "no answer");
        return names;
    }
    const json board = Body(res);
    for (const auto& e : board["entries"]) names.push_back(e["name"]);
    return names;
}

TEST(Runs, AReplayThatReplaysIsAcceptedOnceAndStaysAfterARestart) {
    TempDir dir;
    const std::string game = RecordGame(dir, 7, "0.8");
    // Read from the recording itself, so the test holds whatever number of orders this game ends
    // with.
    const int orders = RecordedOrders(game);
    const std::string db = (dir / "scores.sqlite").string();
    {
        Server server(dir, db);
        auto first = server.post("Ann", game);
        // Must be an ASSERT: a result without a response is null, and the next line would
        // dereference it.
        ASSERT_TRUE(first);
        ASSERT_EQ(first->status, 201) << first->body;
        const json answer = Body(first);
        EXPECT_EQ(answer["verified"], true);
        EXPECT_EQ(answer["ordersCompleted"], orders);
        EXPECT_TRUE(answer["daily"].is_null());
        EXPECT_EQ(answer["position"], 1);
        // The same bytes again, under any name: the run it already is, counted once.
        auto again = server.post("Mallory", game);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->status, 200);
        EXPECT_EQ(Body(again)["position"], 1);
        server.process().terminate();
        // Process::wait gives -1 for a death by signal, so 0 shows that the server handled SIGTERM
        // and exited by itself. It also makes sure the first server is gone before the second
        // opens the same database.
        EXPECT_EQ(server.process().wait(), 0);
    }
    Server restarted(dir, db);
    // Comparing the whole list covers both faults at once: a lost run would leave it empty, a
    // second count would add Mallory.
    EXPECT_EQ(BoardNames(restarted, "/api/boards/all-time"), std::vector<std::string>{"Ann"});
}

// Damages or edits one good game in nine ways. Bytes that cannot be read as a replay, or that name
// another game version, are expected to give 400; a replay that reads well but does not bear out
// its claim gives 422.
TEST(Runs, DamagedAndForgedReplaysAreRefusedWithAReason) {
    TempDir dir;
    const std::string game = RecordGame(dir, 7, "0.8");
    Server server(dir, (dir / "scores.sqlite").string(), {"--rate", "1000"});
    std::string flipped = game;
    // Flipping one bit of the middle byte surely changes it and keeps the length, so this case
    // differs from the truncated one.
    flipped[flipped.size() / 2] ^= 0x20;
    struct Case { std::string what, bytes; int status; };
    const std::vector<Case> cases = {
        {"truncated", game.substr(0, game.size() / 2), 400},
        {"a byte flipped", flipped, 400},
        {"a picture", ReadFile(fs::path(BREWMIRE_SOURCE_DIR) / "docs/screenshots/order.png"), 400},
        {"not ours at all", std::string(4096, '\x7f'), 400},
        {"more orders claimed", Forged(game, [](replay::Replay& r) { r.result.ordersCompleted += 5; }), 422},
        {"inputs taken out", Forged(game, [](replay::Replay& r) { r.inputs.resize(r.inputs.size() / 2); }), 422},
        {"another seed", Forged(game, [](replay::Replay& r) { r.seed += 1; }), 422},
        {"another game version", Forged(game, [](replay::Replay& r) { r.gameVersion = "0-other"; }), 400},
        {"with assists", Forged(game, [](replay::Replay& r) { r.assists["timers"] = 1.5; }), 422},
    };
    for (const auto& c : cases) {
        auto res = server.post("Cheater", c.bytes);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what << ": " << res->body;
        // A missing or non-text reason makes get throw, which also fails the test.
        if (c.status == 422) EXPECT_FALSE(Body(res)["reason"].get<std::string>().empty()) << c.what;
    }
    EXPECT_TRUE(BoardNames(server, "/api/boards/all-time").empty());
}

TEST(Runs, ADailyGameCountsForItsDateOnlyAndOncePerPlayer) {
    TempDir dir;
    // Taken once, so that the three recordings, the expected answer and the board's path all use
    // the same date.
    const std::string today = server::TodayUtc();
    // Two games are recorded on their own threads while this one records the third. The last
    // argument differs between them because the test needs three different games for one day:
    // identical bytes would be answered as a known run.
    auto a = std::async(std::launch::async, [&] { return RecordDaily(dir, today, "0.8"); });
    auto b = std::async(std::launch::async, [&] { return RecordDaily(dir, today, "0.5"); });
    const std::string third = RecordDaily(dir, today, "0.3");
    const std::string first = a.get(), second = b.get();
    Server server(dir, (dir / "scores.sqlite").string(), {"--rate", "1000"});
    auto ok = server.post("Ann", first);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->status, 201) << ok->body;
    EXPECT_EQ(Body(ok)["daily"], today);
    // Other bytes under the same name and date, so the refusal comes from the one-game-a-day rule;
    // a repeated replay would have got 200.
    auto twice = server.post("Ann", second);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->status, 422) << twice->body;
    // (The same bytes again would be the run they already are: Bob plays his own game.)
    auto other = server.post("Bob", third);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 201) << other->body;
    struct Case { std::string what; std::function<void(replay::Replay&)> change; };
    // The first case changes the date alone, so the seed no longer belongs to it. The next two
    // also set the matching seed, which leaves the date itself as the only thing wrong.
    const std::vector<Case> refused = {
        {"another day's seed", [&](replay::Replay& r) { r.daily = "2020-01-01"; }},
        {"a day long past", [&](replay::Replay& r) { r.daily = "2020-01-01"; r.seed = daily::DailySeed("2020-01-01"); }},
        {"a day not begun", [&](replay::Replay& r) { r.daily = "2099-01-01"; r.seed = daily::DailySeed("2099-01-01"); }},
        {"the generator moved on", [&](replay::Replay& r) { r.draws = 3; }},
    };
    for (const auto& c : refused) {
        // Cy has no daily game yet, so the once-per-player rule cannot be what causes the 422.
        auto res = server.post("Cy", Forged(first, c.change));
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, 422) << c.what << ": " << res->body;
    }
    const auto board = BoardNames(server, "/api/boards/daily/" + today);
    // Compared as sets, because who leads depends on how the recorded games went.
    EXPECT_EQ(std::set<std::string>(board.begin(), board.end()), (std::set<std::string>{"Ann", "Bob"}));
}

TEST(Runs, AReplayRunningTooFarOrTooLongIsCutOff) {
    TempDir dir;
    const std::string game = RecordGame(dir, 7, "0.8");
    const int steps = RecordedSteps(game);
    // Makes sure that half the steps is still a real stretch of play: at 201 steps the limit below
    // would be 100.
    ASSERT_GT(steps, 200);
    {
        Server server(dir, (dir / "a.sqlite").string(), {"--max-steps", std::to_string(steps / 2)});
        auto res = server.post("Ann", game);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 422) << res->body;
    }
    // A fresh database, so the outcome from the first server cannot answer for this one. The step
    // limit is left alone here and only the time is cut.
    Server server(dir, (dir / "b.sqlite").string(), {"--max-seconds", "0.01"});
    auto res = server.post("Ann", game);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422) << res->body;
    // Both limits answer 422, so the wording has to show that it was the time limit.
    EXPECT_NE(Body(res)["reason"].get<std::string>().find("long"), std::string::npos) << res->body;
}

TEST(Runs, AFullVerifyQueueAnswersBusyWithRetryAfter) {
    TempDir dir;
    const std::vector<std::string> games = RecordGames(dir, 6, "0.8");
    // One worker and one waiting place hold two games at a time, so six posts at once should
    // overflow.
    Server server(dir, (dir / "scores.sqlite").string(), {"--workers", "1", "--queue", "1", "--rate", "1000"});
    std::vector<std::future<httplib::Result>> posts;
    // The index is captured by value because the loop moves on while the threads run. The futures
    // are declared after the server, so they finish before it is destroyed.
    for (size_t i = 0; i < games.size(); ++i)
        posts.push_back(std::async(std::launch::async, [&, i] { return server.post("P" + std::to_string(i), games[i]); }));
    int accepted = 0, busy = 0;
    for (auto& p : posts) {
        auto res = p.get();
        ASSERT_TRUE(res);
        if (res->status == 201) ++accepted;
        if (res->status == 503) {
            ++busy;
            // stoi throws on an empty string, so a missing header fails the test too.
            EXPECT_GE(std::stoi(res->get_header_value("Retry-After")), 1);
        }
    }
    // Only lower bounds, since the split depends on how fast the worker frees its place.
    EXPECT_GE(accepted, 1);
    EXPECT_GE(busy, 1);
    // Other statuses are not counted above, so one of them would make this sum fall short of six.
    EXPECT_EQ(accepted + busy, static_cast<int>(games.size()));
}

// kill -9 in the middle of a burst of posts: whatever was answered 201 is on the board after
// a restart (the run is committed before the answer goes out).
TEST(Runs, AKillMidLoadLosesNoRunAnswered201) {
    TempDir dir;
    const std::vector<std::string> games = RecordGames(dir, 16, "0.8");
    const std::string db = (dir / "scores.sqlite").string();
    std::set<std::string> answered;
    {
        Server server(dir, db, {"--workers", "4", "--rate", "1000"});
        std::mutex mutex;
        std::atomic<int> done{0};
        std::vector<std::thread> posters;
        for (size_t i = 0; i < games.size(); ++i) {
            posters.emplace_back([&, i] {
                const std::string name = "P" + std::to_string(i);
                auto res = server.post(name, games[i]);
                // After the kill, open posts may come back without a response. That is no failure
                // here: without a 201 the server has promised nothing.
                if (res && res->status == 201) {
                    std::lock_guard lock(mutex);
                    answered.insert(name);
                }
                // Counted for failed posts too, so the wait below ends even if fewer than three
                // are accepted.
                ++done;
            });
        }
        while (answered.size() < 3 && done < static_cast<int>(games.size()))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        server.process().kill9();
        // The threads use the server, the mutex and the counter by reference, so they must end
        // inside this block.
        for (auto& t : posters) t.join();
    }
    ASSERT_GE(answered.size(), 3u);
    EXPECT_LT(answered.size(), games.size()) << "the kill came too late to prove anything";
    Server restarted(dir, db);
    const auto board = BoardNames(restarted, "/api/boards/all-time");
    const std::set<std::string> onBoard(board.begin(), board.end());
    // Checked in one direction only: a run may be committed and the server killed before its
    // answer leaves, so the board may hold more names than were answered.
    for (const auto& name : answered) EXPECT_TRUE(onBoard.count(name)) << name << " was answered 201 and is gone";
}

// A verify child killed in the middle of a replay: that post is told to come back later
// (nothing was proved either way), the server lives on, and a new child verifies it. One
// killed while it waits between replays costs the next replay nothing.
TEST(Runs, AVerifyChildKilledMidReplayIsReplaced) {
    TempDir dir;
    auto warmUp = std::async(std::launch::async, [&] { return RecordGame(dir, 3, "0.8"); });
    auto last = std::async(std::launch::async, [&] { return RecordGame(dir, 5, "0.8"); });
    const std::string game = RecordGame(dir, 8, "0.95");  // 14,124 steps
    Server server(dir, (dir / "scores.sqlite").string(), {"--workers", "1", "--rate", "1000"});
    auto first = server.post("Ann", warmUp.get());
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 201) << first->body;
    const std::set<pid_t> warm = ChildrenOf(server.process().pid());
    ASSERT_EQ(warm.size(), 1u) << "one verify thread, one child kept warm";
    const pid_t child = *warm.begin();
    // The child has already spent CPU on the warm-up game, so progress on the next one is measured
    // from this count.
    const long long idle = StatOf(child).ticks;
    // The post blocks until it is answered, so it runs on another thread while this one watches
    // the child.
    auto killed = std::async(std::launch::async, [&] { return server.post("Bob", game); });
    // 20 ms of CPU into a replay that takes far longer.
    ASSERT_TRUE(testing_support::Program::waitUntil([&] { return StatOf(child).ticks >= idle + 2; }));
    kill(child, SIGKILL);
    auto res = killed.get();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503) << res->body;
    EXPECT_GE(std::stoi(res->get_header_value("Retry-After")), 1);
    // StatOf leaves '?' when the process has no entry in /proc. A dead child the server had not
    // waited for would still show as 'Z'.
    EXPECT_EQ(StatOf(child).state, '?') << "the killed child was not reaped";
    auto again = server.post("Bob", game);
    ASSERT_TRUE(again);
    // A 201 and not a 200: the attempt that was cut off left no known run behind.
    EXPECT_EQ(again->status, 201) << again->body;
    const std::set<pid_t> now = ChildrenOf(server.process().pid());
    ASSERT_EQ(now.size(), 1u);
    const pid_t second = *now.begin();
    EXPECT_NE(second, child);
    kill(second, SIGKILL);
    // 'Z' means the child is dead but its parent has not collected it yet, so the next post meets
    // a server still holding a dead child.
    ASSERT_TRUE(testing_support::Program::waitUntil([&] { return StatOf(second).state == 'Z'; }));
    auto after = server.post("Cy", last.get());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 201) << after->body;
    auto health = server.client()->Get("/healthz");
    ASSERT_TRUE(health);
    const json h = Body(health);
    // The warm-up child, the one that replaced it after the kill in mid-replay, and the one
    // started after the idle kill.
    EXPECT_EQ(h["verifyChildrenStarted"], 3);
    // Equal to the four posts sent: Ann's, Bob's two and Cy's.
    EXPECT_EQ(h["verifications"], 4);
    EXPECT_EQ(BoardNames(server, "/api/boards/all-time").size(), 3u);
}

TEST(Runs, ServesTheBrowserBuildBesideTheApi) {
    TempDir dir;
    fs::create_directories(dir / "web");
    WriteFile(dir / "web" / "index.html", "<!doctype html><title>Brewmire</title>");
    Server server(dir, (dir / "scores.sqlite").string(), {"--web", (dir / "web").string()});
    auto page = server.client()->Get("/index.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("Brewmire"), std::string::npos);
    // The API must still answer when a web folder is served from the same port.
    auto api = server.client()->Get("/api/boards/all-time");
    ASSERT_TRUE(api);
    EXPECT_EQ(api->status, 200);
}

}  // namespace

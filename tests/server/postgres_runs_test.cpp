// The scaled-out shape: one API process and two verify-only workers sharing a PostgreSQL
// queue, each worker taking jobs the other does not hold.
#include "postgres_cluster.hpp"
#include "replay_fixtures.hpp"

#include <nlohmann/json.hpp>

#include <future>

namespace {

using namespace server_test;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PostgresRuns, OneApiAndTwoVerifyWorkersShareTheQueue) {
    if (PostgresCluster::FindBin().empty()) GTEST_SKIP() << "PostgreSQL is not installed here";
    TempDir dir;
    const std::vector<std::string> games = RecordGames(dir, 8, "0.8");
    PostgresCluster cluster(dir);
    ASSERT_TRUE(cluster.started()) << cluster.log();
    Server api(dir, cluster.url(), {"--workers", "0", "--rate", "1000"}, {}, "api");
    std::vector<std::unique_ptr<Process>> workers;
    for (int i = 0; i < 2; ++i) {
        const std::string tag = "worker" + std::to_string(i);
        workers.push_back(std::make_unique<Process>(
            std::vector<std::string>{BREWMIRE_SERVER, "--verify-only", "--workers", "1", "--db", cluster.url()},
            dir / (tag + ".out"), dir / (tag + ".err")));
    }
    std::vector<std::future<httplib::Result>> posts;
    for (size_t i = 0; i < games.size(); ++i)
        posts.push_back(std::async(std::launch::async, [&, i] { return api.post("P" + std::to_string(i), games[i]); }));
    for (auto& p : posts) {
        auto res = p.get();
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 201) << res->body;
    }
    int total = 0;
    for (auto& w : workers) {
        const int taken = Count(w->err(), " accepted by ");
        EXPECT_GE(taken, 1) << "a worker took no job:\n" << w->err();
        total += taken;
        // Its one verify thread's child stays warm for the next job.
        EXPECT_EQ(ChildrenOf(w->pid()).size(), 1u);
    }
    EXPECT_EQ(total, static_cast<int>(games.size()));
    EXPECT_EQ(api.process().err().find(" accepted by "), std::string::npos) << "the API verified";
    auto board = api.client()->Get("/api/boards/all-time");
    ASSERT_TRUE(board);
    EXPECT_EQ(nlohmann::json::parse(board->body)["entries"].size(), games.size());
    // No password or token in any log line.
    for (auto& w : workers) EXPECT_EQ(w->err().find("password"), std::string::npos);
}

}  // namespace

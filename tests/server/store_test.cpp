// The store's rules on both databases: one scored daily game per player, the same replay
// once, boards in order with ties to the first, a job a dead worker held going back.
#include "postgres_cluster.hpp"
#include "store.hpp"

namespace {

using namespace server_test;
using server::Outcome;
using server::Verdict;

// Runs the same rules against server::Store twice, once on a SQLite file and once on a PostgreSQL
// cluster started for the test. SetUp opens the store that the parameter names. The tests about
// boards and names go through judge, which takes a replay from enqueue through claim and finish to
// its outcome; those about the queue and about lost workers call these steps themselves, to stop
// between them. Each test gets a new folder and store, so positions and queue lengths start from
// nothing.
class StoreTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "sqlite") {
            store_ = server::OpenStore((dir_ / "scores.sqlite").string());
            return;
        }
        // GTEST_SKIP returns from SetUp and the test body is then not run, so the store that was
        // not opened is not touched. A failed ASSERT below has the same effect.
        if (PostgresCluster::FindBin().empty()) GTEST_SKIP() << "PostgreSQL is not installed here";
        cluster_ = std::make_unique<PostgresCluster>(dir_);
        ASSERT_TRUE(cluster_->started()) << cluster_->log();
        store_ = server::OpenStore(cluster_->url());
    }

    // Queues a replay and judges it at once, as a worker would.
    Outcome judge(const std::string& name, const std::string& replay, const Verdict& verdict) {
        // The digest is derived from the replay text, so different texts make different jobs. The
        // limit of 100 lies far above what these tests queue.
        auto queued = store_->enqueue({"digest of " + replay, name, replay}, 100);
        EXPECT_EQ(queued.kind, server::Enqueued::Kind::Queued) << replay;
        auto job = store_->claim("test worker", 60);
        EXPECT_TRUE(job);
        // The function returns a value, so ASSERT cannot be used; without a job it hands back a
        // default Outcome for the caller's checks to judge.
        if (!job) return {};
        EXPECT_EQ(job->id, queued.jobId);
        EXPECT_EQ(job->replay, replay);
        store_->finish(*job, verdict);
        return store_->outcome(job->id);
    }

    // Destroyed in reverse order: the store closes first, then the cluster it is connected to
    // stops, and the folder that holds the files goes last.
    TempDir dir_;
    std::unique_ptr<PostgresCluster> cluster_;
    std::unique_ptr<server::Store> store_;
};

TEST_P(StoreTest, BoardsRankByOrdersWithTiesToTheFirstAccepted) {
    const std::string day = "2026-12-25";
    EXPECT_EQ(judge("Ann", "r1", Verdict::accepted(12, day)).position, 1);
    // The position is the one at the moment of acceptance: Bob's 20 passes Ann's 12, though she
    // was first until then.
    EXPECT_EQ(judge("Bob", "r2", Verdict::accepted(20, day)).position, 1);
    EXPECT_EQ(judge("Cy", "r3", Verdict::accepted(12, day)).position, 3);  // tie: after Ann
    // Each date has its own board, so 5 orders lead on the 24th although three better games exist
    // on the 25th.
    EXPECT_EQ(judge("Dee", "r4", Verdict::accepted(5, "2026-12-24")).position, 1);
    const auto board = store_->dailyBoard(day, 100);
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].name, "Bob");
    EXPECT_EQ(board[1].name, "Ann");
    EXPECT_EQ(board[2].name, "Cy");
    EXPECT_EQ(board[2].ordersCompleted, 12);
    EXPECT_EQ(store_->dailyBoard(day, 2).size(), 2u);
    // All time: each player's best once; a worse free game leaves Ann where she was.
    const Outcome worse = judge("Ann", "r5", Verdict::accepted(3, std::nullopt));
    EXPECT_EQ(worse.state, Outcome::State::Accepted);
    // The position belongs to the player's best, not to this run: Ann's 12 still stands behind
    // Bob's 20, while 3 orders alone would come last.
    EXPECT_EQ(worse.position, 2);
    EXPECT_FALSE(worse.daily);
    const auto allTime = store_->allTimeBoard(100);
    // Five accepted runs but four players, as Ann's two count once.
    ASSERT_EQ(allTime.size(), 4u);
    EXPECT_EQ(allTime[0].name, "Bob");
    EXPECT_EQ(allTime[1].name, "Ann");
    EXPECT_EQ(allTime[1].ordersCompleted, 12);
    EXPECT_EQ(judge("Ann", "r6", Verdict::accepted(40, std::nullopt)).position, 1);
}

TEST_P(StoreTest, ADailyGameScoresOncePerPlayer) {
    const std::string day = "2026-12-25";
    EXPECT_EQ(judge("Ann", "first", Verdict::accepted(4, day)).state, Outcome::State::Accepted);
    const Outcome second = judge("Ann", "better", Verdict::accepted(30, day));
    // The first game stands even against a better one: 30 orders are turned down in favour of 4.
    EXPECT_EQ(second.state, Outcome::State::Rejected);
    EXPECT_NE(second.reason.find("already"), std::string::npos) << second.reason;
    // Another player, another day: both fine.
    EXPECT_EQ(judge("Bob", "b", Verdict::accepted(30, day)).state, Outcome::State::Accepted);
    EXPECT_EQ(judge("Ann", "next day", Verdict::accepted(30, "2026-12-26")).state, Outcome::State::Accepted);
    const auto board = store_->dailyBoard(day, 100);
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[1].name, "Ann");
    // Still 4, so the rejected game left nothing on the board.
    EXPECT_EQ(board[1].ordersCompleted, 4);
}

TEST_P(StoreTest, TheSameReplayIsOneJobAndAFullQueueSaysSo) {
    // The last argument is the number of waiting jobs at which the queue counts as full.
    auto first = store_->enqueue({"d1", "Ann", "bytes"}, 2);
    EXPECT_EQ(first.kind, server::Enqueued::Kind::Queued);
    // Only the digest decides whether a replay is known; another name gets the same job back.
    auto again = store_->enqueue({"d1", "Someone Else", "bytes"}, 2);
    EXPECT_EQ(again.kind, server::Enqueued::Kind::Known);
    EXPECT_EQ(again.jobId, first.jobId);
    EXPECT_EQ(store_->enqueue({"d2", "Ann", "more"}, 2).kind, server::Enqueued::Kind::Queued);
    EXPECT_EQ(store_->enqueue({"d3", "Ann", "even more"}, 2).kind, server::Enqueued::Kind::Full);
    // d1 and d2: the Known and Full answers added nothing.
    EXPECT_EQ(store_->queued(), 2);
    // A known replay is answered even while the queue is full.
    EXPECT_EQ(store_->enqueue({"d1", "Ann", "bytes"}, 2).kind, server::Enqueued::Kind::Known);
    EXPECT_EQ(store_->outcome(first.jobId).state, Outcome::State::Waiting);
    // Dropped (nothing proved): gone, and the same bytes queue anew.
    auto job = store_->claim("w", 60);
    ASSERT_TRUE(job);
    // Claim has to have handed out d1, the older of the two, since the next check expects that job
    // to be gone.
    store_->drop(*job);
    EXPECT_EQ(store_->outcome(first.jobId).state, Outcome::State::Gone);
    EXPECT_EQ(store_->enqueue({"d1", "Ann", "bytes"}, 5).kind, server::Enqueued::Kind::Queued);
}

TEST_P(StoreTest, AJobHeldByAWorkerThatWentAwayIsTakenAgain) {
    // The number given to claim is the age in seconds at which another worker's hold counts as
    // stale. With 60 the fresh hold is respected; after the sleep of 3.1 seconds, a limit of 1
    // lets the job be taken over.
    const auto queued = store_->enqueue({"d", "Ann", "replay"}, 10);
    auto lost = store_->claim("worker that dies", 60);
    ASSERT_TRUE(lost);
    EXPECT_FALSE(store_->claim("other", 60));  // held, not stale yet
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    auto taken = store_->claim("other", 1);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->id, queued.jobId);
    // The first worker comes back late: its verdict is not recorded over the new holder's.
    store_->finish(*lost, Verdict::rejected("late"));
    // Still waiting, because the job now belongs to the second claim; only finishing with that
    // claim settles it.
    EXPECT_EQ(store_->outcome(queued.jobId).state, Outcome::State::Waiting);
    store_->finish(*taken, Verdict::accepted(7, std::nullopt));
    EXPECT_EQ(store_->outcome(queued.jobId).state, Outcome::State::Accepted);
}

TEST_P(StoreTest, ARemovedRunLeavesTheBoardsAndTheNextBestTakesItsPlace) {
    const Outcome best = judge("Ann", "a1", Verdict::accepted(30, std::nullopt));
    judge("Ann", "a2", Verdict::accepted(10, std::nullopt));
    judge("Bob", "b1", Verdict::accepted(20, std::nullopt));
    // Takes the id of the run, which is not the id of the job that queue calls use.
    ASSERT_TRUE(store_->removeRun(best.runId));
    EXPECT_FALSE(store_->removeRun(best.runId));
    const auto board = store_->allTimeBoard(100);
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].name, "Bob");
    // With her 30 gone, Ann falls back to her 10 and so drops behind Bob's 20.
    EXPECT_EQ(board[1].ordersCompleted, 10);
    // Removing the run does not forget the replay: the same digest, spelled as judge builds it, is
    // still known and cannot be queued again.
    EXPECT_EQ(store_->enqueue({"digest of a1", "Ann", "a1"}, 10).kind, server::Enqueued::Kind::Known);
}

TEST_P(StoreTest, NamesAndDatesAreDataNotSql) {
    // Pasted into a statement, the quote and bracket would end the value early and the rest would
    // run as SQL, emptying the runs table.
    const std::string name = "x'); DELETE FROM runs; --";
    EXPECT_EQ(judge(name, "evil", Verdict::accepted(3, std::nullopt)).state, Outcome::State::Accepted);
    EXPECT_EQ(judge("Ann", "fine", Verdict::accepted(2, std::nullopt)).state, Outcome::State::Accepted);
    // As part of the query this would make the condition true; as plain data it is a date that no
    // run has.
    EXPECT_TRUE(store_->dailyBoard("' OR 1=1 --", 100).empty());
    const auto board = store_->allTimeBoard(100);
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].name, name);
}

// The parameter also becomes the end of each test's name, so it must stay plain letters, digits or
// underscores and differ between databases.
INSTANTIATE_TEST_SUITE_P(Databases, StoreTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

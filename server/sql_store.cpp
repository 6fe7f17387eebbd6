// The store over either database: the same statements, $1-style parameters throughout.
#include "schema.hpp"
#include "sql.hpp"
#include "store.hpp"

#include "daily/daily_seed.hpp"

#include <atomic>
#include <chrono>

namespace server {
namespace {

std::int64_t Int(const std::optional<std::string>& field) { return field ? std::stoll(*field) : 0; }

class SqlStore : public Store {
public:
    explicit SqlStore(std::unique_ptr<SqlPool> pool) : pool_(std::move(pool)), postgres_(pool_->postgres()) {
        auto c = pool_->lease();
        c->begin();
        // Several processes may start on one fresh database at once.
        if (postgres_) c->run("SELECT pg_advisory_xact_lock(7368)");
        for (const auto& statement : SchemaStatements(postgres_)) c->run(statement);
        c->commit();
    }

    Enqueued enqueue(const Submission& s, int maxQueued) override {
        auto c = pool_->lease();
        if (auto known = c->run("SELECT id FROM jobs WHERE digest = $1", {SqlValue::string(s.digest)}); !known.empty())
            return {Enqueued::Kind::Known, Int(known[0][0])};
        const auto waiting = c->run("SELECT COUNT(*) FROM jobs WHERE state = 'queued'");
        if (Int(waiting[0][0]) >= maxQueued) return {Enqueued::Kind::Full, 0};
        const auto made = c->run(
            "INSERT INTO jobs (digest, name, replay, state, created_at) VALUES ($1, $2, $3, 'queued', $4) "
            "ON CONFLICT (digest) DO NOTHING RETURNING id",
            {SqlValue::string(s.digest), SqlValue::string(s.name), SqlValue::blob(s.replay), SqlValue::integer(UnixNow())});
        if (!made.empty()) return {Enqueued::Kind::Queued, Int(made[0][0])};
        // Posted at the same moment by someone else.
        const auto known = c->run("SELECT id FROM jobs WHERE digest = $1", {SqlValue::string(s.digest)});
        return {Enqueued::Kind::Known, known.empty() ? 0 : Int(known[0][0])};
    }

    std::optional<Job> claim(const std::string& worker, int staleSeconds) override {
        auto c = pool_->lease();
        requeueStale(*c, staleSeconds);
        const auto taken = c->run(ClaimStatement(postgres_), {SqlValue::string(worker), SqlValue::integer(UnixNow())});
        if (taken.empty()) return std::nullopt;
        return Job{Int(taken[0][0]), worker, taken[0][1].value_or(""), taken[0][2].value_or("")};
    }

    void finish(const Job& job, const Verdict& verdict) override {
        auto c = pool_->lease();
        try {
            record(*c, job, verdict);
        } catch (const SqlConstraint&) {
            // Another run of this player's daily game got in first.
            c->rollback();
            record(*c, job, Verdict::rejected(alreadyPlayed(verdict)));
        }
    }

    void drop(const Job& job) override {
        auto c = pool_->lease();
        c->run("DELETE FROM jobs WHERE id = $1 AND claimed_by = $2 AND state = 'running'",
               {SqlValue::integer(job.id), SqlValue::string(job.worker)});
    }

    Outcome outcome(std::int64_t jobId) override {
        auto c = pool_->lease();
        const auto rows = c->run("SELECT state, reason FROM jobs WHERE id = $1", {SqlValue::integer(jobId)});
        Outcome out;
        if (rows.empty()) return out;
        const std::string state = rows[0][0].value_or("");
        out.reason = rows[0][1].value_or("");
        if (state == "queued" || state == "running") out.state = Outcome::State::Waiting;
        if (state == "rejected") out.state = Outcome::State::Rejected;
        if (state == "removed") {
            out.state = Outcome::State::Rejected;
            out.reason = "this run was taken off the boards";
        }
        if (state == "accepted") acceptedRun(*c, jobId, out);
        return out;
    }

    std::vector<BoardEntry> dailyBoard(const std::string& date, int limit) override {
        auto c = pool_->lease();
        return entries(c->run("SELECT name, orders, played_on FROM runs WHERE daily = $1 "
                              "ORDER BY orders DESC, id LIMIT $2",
                              {SqlValue::string(date), SqlValue::integer(limit)}));
    }

    std::vector<BoardEntry> allTimeBoard(int limit) override {
        auto c = pool_->lease();
        return entries(c->run("SELECT name, orders, played_on FROM bests ORDER BY orders DESC, run_id LIMIT $1",
                              {SqlValue::integer(limit)}));
    }

    bool removeRun(std::int64_t runId) override {
        auto c = pool_->lease();
        c->begin();
        const auto run = c->run(std::string("SELECT name, job_id FROM runs WHERE id = $1") + (postgres_ ? " FOR UPDATE" : ""),
                                {SqlValue::integer(runId)});
        if (run.empty()) {
            c->rollback();
            return false;
        }
        const SqlValue name = SqlValue::string(run[0][0].value_or(""));
        c->run("DELETE FROM runs WHERE id = $1", {SqlValue::integer(runId)});
        c->run("UPDATE jobs SET state = 'removed' WHERE id = $1", {SqlValue::integer(Int(run[0][1]))});
        c->run("DELETE FROM bests WHERE name = $1", {name});
        c->run("INSERT INTO bests (name, orders, run_id, played_on) SELECT name, orders, id, played_on FROM runs "
               "WHERE name = $1 ORDER BY orders DESC, id LIMIT 1",
               {name});
        c->commit();
        return true;
    }

    int queued() override {
        auto c = pool_->lease();
        return static_cast<int>(Int(c->run("SELECT COUNT(*) FROM jobs WHERE state = 'queued'")[0][0]));
    }

private:
    static std::string alreadyPlayed(const Verdict& v) {
        return "this player already has a scored daily game for " + v.daily.value_or("that day");
    }

    // A worker that died holding a job (kill -9, a lost machine) gives it back after a while.
    void requeueStale(SqlConnection& c, int staleSeconds) {
        const std::int64_t now = UnixNow();
        std::int64_t last = lastSweep_.load();
        if (now - last < 2 || !lastSweep_.compare_exchange_strong(last, now)) return;
        c.run("UPDATE jobs SET state = 'queued', claimed_by = NULL, claimed_at = NULL "
              "WHERE state = 'running' AND claimed_at < $1",
              {SqlValue::integer(now - staleSeconds)});
    }

    void record(SqlConnection& c, const Job& job, Verdict v) {
        c.begin();
        const auto mine = c.run(std::string("SELECT id FROM jobs WHERE id = $1 AND claimed_by = $2 AND state = 'running'") +
                                    (postgres_ ? " FOR UPDATE" : ""),
                                {SqlValue::integer(job.id), SqlValue::string(job.worker)});
        if (mine.empty()) {
            // Taken back as stale and judged by another worker meanwhile.
            c.rollback();
            return;
        }
        if (v.kind == Verdict::Kind::Accepted && v.daily && hasDaily(c, *v.daily, job.name)) v = Verdict::rejected(alreadyPlayed(v));
        if (v.kind == Verdict::Kind::Accepted) insertRun(c, job, v);
        c.run("UPDATE jobs SET state = $2, reason = $3, orders = $4, daily = $5, replay = NULL WHERE id = $1",
              {SqlValue::integer(job.id), SqlValue::string(v.kind == Verdict::Kind::Accepted ? "accepted" : "rejected"),
               SqlValue::string(v.reason), SqlValue::integer(v.ordersCompleted), SqlValue::optional(v.daily)});
        c.commit();
    }

    bool hasDaily(SqlConnection& c, const std::string& date, const std::string& name) {
        return !c.run("SELECT 1 FROM runs WHERE daily = $1 AND name = $2", {SqlValue::string(date), SqlValue::string(name)})
                    .empty();
    }

    void insertRun(SqlConnection& c, const Job& job, const Verdict& v) {
        const SqlValue today = SqlValue::string(TodayUtc());
        const auto run = c.run(
            "INSERT INTO runs (job_id, name, orders, daily, played_on, accepted_at, replay) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING id",
            {SqlValue::integer(job.id), SqlValue::string(job.name), SqlValue::integer(v.ordersCompleted),
             SqlValue::optional(v.daily), today, SqlValue::integer(UnixNow()), SqlValue::blob(job.replay)});
        c.run("INSERT INTO bests (name, orders, run_id, played_on) VALUES ($1, $2, $3, $4) "
              "ON CONFLICT (name) DO UPDATE SET orders = excluded.orders, run_id = excluded.run_id, "
              "played_on = excluded.played_on WHERE excluded.orders > bests.orders",
              {SqlValue::string(job.name), SqlValue::integer(v.ordersCompleted), SqlValue::integer(Int(run[0][0])), today});
    }

    void acceptedRun(SqlConnection& c, std::int64_t jobId, Outcome& out) {
        const auto run = c.run("SELECT id, orders, daily, name FROM runs WHERE job_id = $1", {SqlValue::integer(jobId)});
        if (run.empty()) return;
        out.state = Outcome::State::Accepted;
        out.runId = Int(run[0][0]);
        out.ordersCompleted = static_cast<int>(Int(run[0][1]));
        out.daily = run[0][2];
        out.position = out.daily ? dailyPosition(c, *out.daily, out.ordersCompleted, out.runId)
                                 : allTimePosition(c, run[0][3].value_or(""));
    }

    // Ties go to the run accepted first.
    int dailyPosition(SqlConnection& c, const std::string& date, int orders, std::int64_t runId) {
        const auto above = c.run("SELECT COUNT(*) FROM runs WHERE daily = $1 AND (orders > $2 OR (orders = $2 AND id < $3))",
                                 {SqlValue::string(date), SqlValue::integer(orders), SqlValue::integer(runId)});
        return static_cast<int>(Int(above[0][0])) + 1;
    }

    // Where the player's best stands (this run, or a better one of theirs).
    int allTimePosition(SqlConnection& c, const std::string& name) {
        const auto best = c.run("SELECT orders, run_id FROM bests WHERE name = $1", {SqlValue::string(name)});
        if (best.empty()) return 0;
        const auto above = c.run("SELECT COUNT(*) FROM bests WHERE orders > $1 OR (orders = $1 AND run_id < $2)",
                                 {SqlValue::integer(Int(best[0][0])), SqlValue::integer(Int(best[0][1]))});
        return static_cast<int>(Int(above[0][0])) + 1;
    }

    static std::vector<BoardEntry> entries(const std::vector<SqlRow>& rows) {
        std::vector<BoardEntry> out;
        for (const auto& r : rows) out.push_back({r[0].value_or(""), static_cast<int>(Int(r[1])), r[2].value_or("")});
        return out;
    }

    std::unique_ptr<SqlPool> pool_;
    bool postgres_;
    std::atomic<std::int64_t> lastSweep_{0};
};

bool IsPostgresAddress(const std::string& address) {
    return address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0;
}

}  // namespace

std::unique_ptr<Store> OpenStore(const std::string& address) {
    if (IsPostgresAddress(address)) return std::make_unique<SqlStore>(OpenPostgresPool(address));
    return std::make_unique<SqlStore>(OpenSqlitePool(address));
}

std::string RedactedAddress(const std::string& address) {
    if (!IsPostgresAddress(address)) return address;
    // postgresql://user:password@host/db -> postgresql://user@host/db; query options dropped.
    const size_t scheme = address.find("://") + 3;
    const size_t at = address.find('@', scheme);
    std::string out = address.substr(0, address.find('?'));
    if (at == std::string::npos || at > out.size()) return out;
    const size_t colon = out.find(':', scheme);
    if (colon != std::string::npos && colon < at) out.erase(colon, at - colon);
    return out;
}

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string TodayUtc() { return daily::TodayUtc(); }

}  // namespace server

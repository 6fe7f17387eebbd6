#pragma once
// Where runs, boards and the verify queue live: SQLite on one machine, PostgreSQL when API
// processes and verify workers share the queue. Every statement is prepared; every change
// that is answered 201 is committed before the answer.
#include "verdict.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct Submission {
    std::string digest;  // SHA-256 of the replay: the same bytes are one run
    std::string name;
    std::string replay;
};

struct Job {
    std::int64_t id = 0;
    std::string worker;  // who holds it
    std::string name;
    std::string replay;
};

struct Enqueued {
    enum class Kind { Queued, Known, Full } kind = Kind::Full;
    std::int64_t jobId = 0;
};

struct Outcome {
    // Gone: no such job (its verifier could not say, and it was dropped to be posted again).
    enum class State { Waiting, Accepted, Rejected, Gone } state = State::Gone;
    std::string reason;
    int ordersCompleted = 0;
    std::optional<std::string> daily;
    int position = 0;  // on the day's board for a daily run, else the all-time board
    std::int64_t runId = 0;
};

struct BoardEntry {
    std::string name;
    int ordersCompleted = 0;
    std::string date;  // the UTC date the run was accepted on
};

class Store {
public:
    virtual ~Store() = default;

    // Queues a replay unless `maxQueued` wait already; a digest seen before is Known (its job).
    virtual Enqueued enqueue(const Submission& submission, int maxQueued) = 0;
    // The oldest queued job, marked as taken by `worker`; jobs taken longer ago than
    // `staleSeconds` by a worker that went away are queued again first.
    virtual std::optional<Job> claim(const std::string& worker, int staleSeconds) = 0;
    // Records the verdict, and for an accepted run the run itself, in one transaction. A daily
    // run is refused here when its player already has one for that date.
    virtual void finish(const Job& job, const Verdict& verdict) = 0;
    // Forgets a taken job whose verifier could not say either way; posting it again queues it anew.
    virtual void drop(const Job& job) = 0;
    virtual Outcome outcome(std::int64_t jobId) = 0;

    // Top `limit`: the day's runs, or each player's best for all time.
    virtual std::vector<BoardEntry> dailyBoard(const std::string& date, int limit) = 0;
    virtual std::vector<BoardEntry> allTimeBoard(int limit) = 0;
    // Takes a run off the boards (moderation); false when there is no such run.
    virtual bool removeRun(std::int64_t runId) = 0;
    virtual int queued() = 0;
};

// "postgresql://..." opens PostgreSQL, anything else is a SQLite file. Throws with one line.
std::unique_ptr<Store> OpenStore(const std::string& address);
// The address as it may be logged: the password of a URL is left out.
std::string RedactedAddress(const std::string& address);
// Today's UTC date, "YYYY-MM-DD".
std::string TodayUtc();
std::int64_t UnixNow();

}  // namespace server

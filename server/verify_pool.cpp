/*
 * Runs threads that each claim a job, have it verified, then record or drop it and look again at
 * once. A thread that finds no job sleeps until a nudge or the next poll. The mutex guards two
 * counters, one telling workers of new jobs and one telling waiting requests of finished ones.
 */
#include "verify_pool.hpp"

#include "server_log.hpp"

#include <unistd.h>

namespace server {
namespace {

// With a shared queue another process may add work we hear nothing of: look this often.
constexpr int kPollMs = 100;

// Host, process and thread index together, such as "box:4211:0", tell workers apart when several
// processes share a queue.
std::string WorkerName(int index) {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return std::string(host) + ":" + std::to_string(getpid()) + ":" + std::to_string(index);
}

}  // namespace

VerifyPool::VerifyPool(Store& store, Verifier& verifier, int threads, int staleSeconds)
    : store_(store), verifier_(verifier), staleSeconds_(staleSeconds) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this, i] { work(i); });
}

VerifyPool::~VerifyPool() {
    stopping_ = true;
    work_.notify_all();
    // A thread in the middle of a job completes it first, so this can take as long as one
    // verification.
    for (auto& t : threads_) t.join();
}

void VerifyPool::nudge() {
    {
        std::lock_guard lock(mutex_);
        ++nudges_;
    }
    work_.notify_one();
}

void VerifyPool::waitForNews(int ms) {
    std::unique_lock lock(mutex_);
    // News is a change from this count, so a job that finished before the call does not end the
    // wait.
    const std::uint64_t seen = finished_;
    news_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return finished_ != seen || stopping_; });
}

void VerifyPool::work(int index) {
    const std::string worker = WorkerName(index);
    while (!stopping_) {
        bool busy = false;
        try {
            busy = runOne(worker);
        } catch (const std::exception& e) {
            // An exception leaving the thread would end the process. Here busy stays false, so the
            // worker pauses before it tries again.
            Log("verify worker {}: {}", index, e.what());
        }
        if (busy) continue;
        std::unique_lock lock(mutex_);
        const std::uint64_t seen = nudges_;
        work_.wait_for(lock, std::chrono::milliseconds(kPollMs), [&] { return nudges_ != seen || stopping_; });
    }
}

bool VerifyPool::runOne(const std::string& worker) {
    auto job = store_.claim(worker, staleSeconds_);
    if (!job) return false;
    const Verdict verdict = verifier_.verify(job->replay);
    if (verdict.kind == Verdict::Kind::Unavailable) {
        Log("job {} not verified ({}): dropped, to be posted again", job->id, verdict.reason);
        store_.drop(*job);
    } else {
        store_.finish(*job, verdict);
        verified_++;
        Log("job {} {} by {}{}", job->id, verdict.kind == Verdict::Kind::Accepted ? "accepted" : "rejected", worker,
            verdict.reason.empty() ? "" : ": " + verdict.reason);
    }
    {
        std::lock_guard lock(mutex_);
        // Counted after the store has the result, so a request woken by it can find the outcome.
        // All waiters are woken because each may be waiting for a different job.
        ++finished_;
    }
    news_.notify_all();
    return true;
}

}  // namespace server

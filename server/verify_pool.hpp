#pragma once
// A fixed number of verify threads taking jobs from the store's queue. With PostgreSQL the
// queue is shared, so pools in other processes (--verify-only) take from it too.
#include "store.hpp"
#include "verdict.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

class VerifyPool {
public:
    VerifyPool(Store& store, Verifier& verifier, int threads, int staleSeconds);
    ~VerifyPool();
    VerifyPool(const VerifyPool&) = delete;
    VerifyPool& operator=(const VerifyPool&) = delete;

    // A job was queued here: wake a thread now instead of at its next look.
    void nudge();
    // Blocks until a job finished here (or `ms` passed): a waiting request looks again.
    void waitForNews(int ms);
    std::uint64_t verified() const { return verified_.load(); }
    VerifyTotals costs() const { return verifier_.totals(); }

private:
    void work(int index);
    bool runOne(const std::string& worker);

    Store& store_;
    Verifier& verifier_;
    int staleSeconds_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::uint64_t> verified_{0};
    std::mutex mutex_;
    std::condition_variable work_, news_;
    std::uint64_t nudges_ = 0, finished_ = 0;
    std::vector<std::thread> threads_;
};

}  // namespace server

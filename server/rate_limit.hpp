#pragma once
// Posts per address: a bucket of `burst` tokens refilled at `perMinute`.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimit {
public:
    using Clock = std::chrono::steady_clock;
    RateLimit(double perMinute, double burst) : perSecond_(perMinute / 60.0), burst_(burst) {}
    // 0 when `address` may go on now, else the whole seconds until it may.
    int take(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    void forgetIdle(Clock::time_point now);

    double perSecond_, burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace server

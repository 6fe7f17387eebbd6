#pragma once
// What can be told of a posted replay before anything is played: it is one at all, it is
// not too big, and a daily game carries its date's seed for a date that is open.
#include <cstdint>
#include <optional>
#include <string>

namespace server {

struct Refusal {
    int status;  // 400 malformed, 413 too large, 422 breaks a rule
    std::string reason;
};

constexpr size_t kMaxReplayBytes = 1024 * 1024;

// Nothing: it may be queued for verifying. `maxSteps` is the server's step limit.
std::optional<Refusal> CheckSubmission(const std::string& replay, const std::string& todayUtc, std::int64_t maxSteps);

}  // namespace server

#include "submission_check.hpp"

namespace server {

std::optional<Refusal> CheckSubmission(const std::string& replay, const std::string& /*todayUtc*/) {
    if (replay.empty()) return Refusal{400, "the body is not a replay"};
    if (replay.size() > kMaxReplayBytes) return Refusal{413, "a replay is at most 1 MB"};
    return std::nullopt;
}

}  // namespace server

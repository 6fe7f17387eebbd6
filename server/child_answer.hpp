#pragma once
// The verify child's conversation: a request is its number and the replay's length in
// decimal, a newline and the replay's bytes; the answer is one JSON line, {"request": N,
// "result": "accepted" | "rejected" | "unavailable", ...} with what the game came to and
// what it cost. The number ties an answer to its request.
#include "verdict.hpp"
#include "verify_cost.hpp"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct ChildAnswer {
    std::uint64_t request = 0;
    Verdict verdict;
    VerifyCost cost;        // this replay's
    double cpuSeconds = 0;  // the child's whole life so far
    long peakKb = 0;
};

std::string RequestFor(std::uint64_t number, const std::string& replay);
// The next request from `in`; false at its end or when it is not a request.
bool ReadRequest(std::FILE* in, size_t maxBytes, std::uint64_t& number, std::string& replay);

std::string AnswerLine(const ChildAnswer& answer);
// Empty when the line is not an answer.
std::optional<ChildAnswer> ParseAnswer(std::string_view line);

}  // namespace server

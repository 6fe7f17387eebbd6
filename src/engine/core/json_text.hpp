#pragma once
// JSON from a file, parsed only when its nesting stays within reach: a small file of a few
// megabytes of "[[[[" would otherwise build millions of nested values (gigabytes on a phone).
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

// Deeper than any data of ours; far below what costs memory.
inline constexpr int kMaxJsonDepth = 256;

struct ParsedJson {
    nlohmann::json json;
    std::string problem;  // why it was not parsed ("malformed JSON"), to follow the file's name
    bool tooDeep = false;
    bool ok() const { return problem.empty(); }
};

ParsedJson parseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace engine

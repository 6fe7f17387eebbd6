/*
 * Measures the nesting on the raw text before nlohmann::json builds anything, so text that is too
 * deep costs one scan and no values; either refusal comes back as a problem string.
 */
#include "engine/core/json_text.hpp"

#include <fmt/format.h>

namespace engine {
namespace {

// The deepest nesting of arrays and objects, counted outside strings; stops past `limit`.
int depthOf(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers exactly one character: in "a\"[" the escaped quote does not end
            // the string, so the bracket stays uncounted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
        if (deepest > limit) break;
    }
    return deepest;
}

}  // namespace

ParsedJson parseJson(std::string_view text, int maxDepth) {
    ParsedJson out;
    if (depthOf(text, maxDepth) > maxDepth) {
        out.problem = fmt::format("nests deeper than {0} levels", maxDepth);
        out.tooDeep = true;
        return out;
    }
    // The false turns parse exceptions off; bad text yields a discarded value instead.
    out.json = nlohmann::json::parse(text, nullptr, false);
    if (out.json.is_discarded()) out.problem = "malformed JSON";
    return out;
}

}  // namespace engine

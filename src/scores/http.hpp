#pragma once
// The game's few requests to the score server, answered on the frame thread: on the
// desktop each runs on a thread of its own and its answer waits for pollHttp(); in the
// browser the page's fetch answers between frames.
#include <functional>
#include <string>

namespace scores {

struct HttpReply {
    int status = 0;  // 0: no answer (no network, no server, timed out)
    std::string body;
    int retryAfter = 0;  // seconds, when the server said
};

using HttpDone = std::function<void(const HttpReply&)>;

// `base` as ServerBase gives it ("" in the browser: the page's own server).
void httpRequest(const std::string& method, const std::string& base, const std::string& pathAndQuery,
                 std::string body, HttpDone done);
// Delivers the answers that arrived since the last call.
void pollHttp();
// Percent-encodes a query value.
std::string urlEncode(const std::string& value);

}  // namespace scores

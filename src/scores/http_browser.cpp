/*
 * Sends score requests through the browser's fetch and hands each reply to its callback.
 * httpRequest() allocates a Pending that travels with the fetch as user data, and Finish() takes
 * it back on success and on error alike.
 */
#ifdef __EMSCRIPTEN__
#include "scores/http.hpp"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

namespace scores {
namespace {

struct Pending {
    HttpDone done;
    std::string body;
};

void Finish(emscripten_fetch_t* fetch) {
    // Takes ownership back from httpRequest(), so the Pending is freed when this returns.
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    HttpReply reply;
    reply.status = fetch->status;
    if (fetch->data && fetch->numBytes > 0) reply.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    const size_t length = emscripten_fetch_get_response_headers_length(fetch);
    // One character more than the headers, for the terminating zero.
    std::string headers(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, headers.data(), headers.size());
    // The search is case-sensitive, so both spellings are tried; "retry-after: 30" gives 30.
    for (const char* key : {"retry-after: ", "Retry-After: "}) {
        const size_t at = headers.find(key);
        if (at != std::string::npos) reply.retryAfter = std::atoi(headers.c_str() + at + std::strlen(key));
    }
    // The reply holds its own copies by now, so the fetch can be released before the callback
    // runs.
    emscripten_fetch_close(fetch);
    pending->done(reply);
}

}  // namespace

void httpRequest(const std::string& method, const std::string& base, const std::string& path, std::string body,
                 HttpDone done) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = 45000;
    // The body lives here because the fetch only points at its bytes, which must outlast this
    // function.
    auto* pending = new Pending{std::move(done), std::move(body)};
    if (method == "POST") {
        attr.requestData = pending->body.data();
        attr.requestDataSize = pending->body.size();
    }
    attr.userData = pending;
    attr.onsuccess = Finish;
    attr.onerror = Finish;
    emscripten_fetch(&attr, (base + path).c_str());
}

// The browser calls back between frames already.
void pollHttp() {}

}  // namespace scores
#endif

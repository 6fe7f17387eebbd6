/*
 * Runs each score request on a detached thread and brings the replies back to the thread that
 * polls. The worker sends the request and leaves callback and reply in a mutex-guarded mailbox,
 * and pollHttp() empties it and runs the callbacks.
 */
#ifndef __EMSCRIPTEN__
#include "scores/http.hpp"

#include <httplib.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "scores/server_address.hpp"

namespace scores {
namespace {

struct Finished {
    HttpDone done;
    HttpReply reply;
};

// Shared with the request threads, which may outlive a quitting game.
struct Mailbox {
    std::mutex mutex;
    std::vector<Finished> finished;
};

std::shared_ptr<Mailbox>& mailbox() {
    static auto box = std::make_shared<Mailbox>();
    return box;
}

// Blocks until answered or timed out. A bad address or a failed connection returns the default
// reply with status 0, so the callback still hears of it. Any method but POST goes out as a GET,
// without the body.
HttpReply Send(const std::string& method, const std::string& base, const std::string& path, const std::string& body) {
    HttpReply reply;
    const auto address = ParseServerAddress(base);
    if (!address) return reply;
    std::unique_ptr<httplib::ClientImpl> client;
    if (address->secure) client = std::make_unique<httplib::SSLClient>(address->host, address->port);
    else client = std::make_unique<httplib::ClientImpl>(address->host, address->port);
    client->set_connection_timeout(5, 0);
    // The server answers a post once it has re-played the game.
    client->set_read_timeout(45, 0);
    auto result = method == "POST" ? client->Post(path.c_str(), body, "application/octet-stream")
                                   : client->Get(path.c_str());
    if (!result) return reply;
    reply.status = result->status;
    reply.body = result->body;
    const std::string retry = result->get_header_value("Retry-After");
    reply.retryAfter = retry.empty() ? 0 : std::atoi(retry.c_str());
    return reply;
}

}  // namespace

void httpRequest(const std::string& method, const std::string& base, const std::string& path, std::string body,
                 HttpDone done) {
    // Everything is captured by value since the caller's strings may be gone before the thread
    // runs; the copied pointer keeps the mailbox alive for it.
    std::thread([box = mailbox(), method, base, path, body = std::move(body), done = std::move(done)]() mutable {
        HttpReply reply = Send(method, base, path, body);
        std::lock_guard lock(box->mutex);
        box->finished.push_back({std::move(done), std::move(reply)});
    }).detach();
}

void pollHttp() {
    std::vector<Finished> ready;
    {
        // The lock covers only the swap. Callbacks run after it is released, so they do not hold
        // up finishing threads, and a request made from one is delivered by a later poll.
        std::lock_guard lock(mailbox()->mutex);
        ready.swap(mailbox()->finished);
    }
    for (auto& f : ready) f.done(f.reply);
}

}  // namespace scores
#endif

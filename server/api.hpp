#pragma once
// The JSON API and, with --web, the browser build, on one cpp-httplib server.
#include "bounded_http.hpp"
#include "rate_limit.hpp"
#include "server_options.hpp"
#include "store.hpp"

#include <httplib.h>

namespace server {

class VerifyPool;

class Api {
public:
    // `pool` may be null: verify workers elsewhere (PostgreSQL) answer the posts.
    Api(const ServerOptions& options, Store& store, VerifyPool* pool);
    // Binds (port 0: any free one); false with one logged line when it cannot.
    bool bind();
    int port() const { return port_; }
    // Serves until stop() (from another thread or a signal watcher).
    void serve();
    void stop();

private:
    void routes();
    void postRun(const httplib::Request& req, httplib::Response& res);
    void board(const httplib::Request& req, httplib::Response& res, bool daily);
    void removeRun(const httplib::Request& req, httplib::Response& res);
    void health(httplib::Response& res);
    Outcome awaitOutcome(std::int64_t jobId);

    const ServerOptions& options_;
    Store& store_;
    VerifyPool* pool_;
    RateLimit rate_;
    BoundedHttpServer http_;
    int port_ = 0;
};

}  // namespace server

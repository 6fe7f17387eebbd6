#pragma once
// brewmire-server's command line.
#include "verdict.hpp"

#include <string>
#include <vector>

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;            // 0: any free port (the chosen one is printed)
    std::string db;             // a SQLite file, or postgresql://...
    std::string web;            // a browser build to serve at /
    bool verifyOnly = false;    // no HTTP: only take jobs from a shared (PostgreSQL) queue
    bool verifyChild = false;   // internal: verify the replay on stdin, answer on stdout
    int workers = 0;            // verify threads (0 with --verify-only or not given: one per core, at most 8)
    bool workersGiven = false;
    int maxQueued = 64;         // queued jobs beyond which a post is answered 503
    double postsPerMinute = 30; // per address
    double postBurst = 10;
    int waitSeconds = 30;       // how long a post waits for its verdict before 503
    VerifyLimits limits;
    bool help = false;
};

struct ParsedServerOptions {
    ServerOptions options;
    std::string error;  // one line when the command line is wrong
};

ParsedServerOptions ParseServerOptions(const std::vector<std::string>& args);
std::string ServerUsage();

}  // namespace server

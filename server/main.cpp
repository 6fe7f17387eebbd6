// brewmire-server: the score server. Every posted run is proven by re-playing its replay
// with the game itself before it goes on a board.
#include "api.hpp"
#include "child_verifier.hpp"
#include "server_log.hpp"
#include "server_options.hpp"
#include "verify_child.hpp"
#include "verify_pool.hpp"

#include <csignal>
#include <cstdio>
#include <limits.h>
#include <memory>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

std::string OwnProgram() {
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink adds no terminator, so the length comes from n. An empty string means the path
    // could not be read.
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// SIGINT and SIGTERM are taken by the main thread alone (every other thread blocks them).
sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

int Serve(const server::ServerOptions& options) {
    std::unique_ptr<server::Store> store;
    try {
        store = server::OpenStore(options.db);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brewmire-server: %s\n", e.what());
        return 1;
    }
    server::Log("scores in {}", server::RedactedAddress(options.db));
    const sigset_t stop = StopSignals();
    // Blocked before the pool and the HTTP thread are created, because new threads inherit the
    // mask; a stop signal then stays pending until a sigwait below takes it.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    server::ChildVerifier verifier(OwnProgram(), options.limits, options.workers);
    // Longer than the wall-clock deadline in ChildVerifier::verify(), which is maxCpuSeconds * 3 +
    // 2: with a limit of 20, 90 seconds against 62.
    const int stale = static_cast<int>(options.limits.maxCpuSeconds * 3) + 30;
    // Declared after the store and the verifier it uses, so it is destroyed before them on return.
    std::unique_ptr<server::VerifyPool> pool;
    if (options.workers > 0) pool = std::make_unique<server::VerifyPool>(*store, verifier, options.workers, stale);
    server::Log("{} verify threads", options.workers);
    int sig = 0;
    if (options.verifyOnly) {
        sigwait(&stop, &sig);
        return 0;
    }
    server::Api api(options, *store, pool.get());
    if (!api.bind()) return 1;
    std::printf("brewmire-server listening on http://%s:%d\n", options.host.c_str(), api.port());
    // stdout is fully buffered when it is not a terminal, so without the flush a program reading
    // the port from a pipe would not see it.
    std::fflush(stdout);
    std::thread http([&api] { api.serve(); });
    sigwait(&stop, &sig);
    server::Log("stopping");
    // stop() makes serve() return, so the join can finish; a thread still joinable at its
    // destruction would end the process.
    api.stop();
    http.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Writing to a closed pipe or socket then fails with EPIPE and doesn't end the process. It is
    // set before the modes part, so the verify child has it too.
    std::signal(SIGPIPE, SIG_IGN);
    const auto parsed = server::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brewmire-server: %s\n\n%s", parsed.error.c_str(), server::ServerUsage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(server::ServerUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.verifyChild) return server::RunVerifyChild(parsed.options);
    return Serve(parsed.options);
}

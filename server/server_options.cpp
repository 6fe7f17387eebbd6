#include "server_options.hpp"

#include <charconv>
#include <thread>

namespace server {
namespace {

bool ToInt(const std::string& s, long long lo, long long hi, long long& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= lo && out <= hi;
}

// Decimal seconds without floating-point from_chars: "2", "0.25".
bool ToSeconds(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && out > 0 && out <= 3600;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string ServerUsage() {
    return "usage: brewmire-server --db FILE.sqlite|postgresql://... [--port P] [--host ADDR] [--web DIR]\n"
           "       brewmire-server --verify-only --db postgresql://...\n"
           "  --port P            listen on P (0: any free port; default 8080)\n"
           "  --host ADDR         listen on ADDR (default 127.0.0.1)\n"
           "  --web DIR           also serve the browser build in DIR at /\n"
           "  --workers N         verify threads (default: one per core, at most 8; 0: none here)\n"
           "  --queue N           queued replays beyond which a post is answered 503 (default 64)\n"
           "  --rate N            posts per minute per address (default 30, bursts of up to 10)\n"
           "  --max-steps N       steps a replay may run before it is cut off (default 216000)\n"
           "  --max-seconds S     CPU seconds one verification may take (default 10)\n"
           "  --verify-only       take jobs from the shared PostgreSQL queue; serve no HTTP\n"
           "Environment: BREWMIRE_ADMIN_TOKEN enables DELETE /api/runs/ID for that bearer token.\n";
}

ParsedServerOptions ParseServerOptions(const std::vector<std::string>& args) {
    ParsedServerOptions parsed;
    ServerOptions& o = parsed.options;
    auto fail = [&](std::string why) {
        parsed.error = std::move(why);
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") { o.help = true; continue; }
        if (a == "--verify-only") { o.verifyOnly = true; continue; }
        if (a == "--verify-child") { o.verifyChild = true; continue; }
        if (i + 1 >= args.size()) return fail(a + " needs a value, or is unknown");
        const std::string& v = args[++i];
        long long n = 0;
        if (a == "--db") o.db = v;
        else if (a == "--web") o.web = v;
        else if (a == "--host") o.host = v;
        else if (a == "--port") { if (!ToInt(v, 0, 65535, n)) return fail("--port takes 0 to 65535"); o.port = int(n); }
        else if (a == "--workers") { if (!ToInt(v, 0, 256, n)) return fail("--workers takes 0 to 256"); o.workers = int(n); o.workersGiven = true; }
        else if (a == "--queue") { if (!ToInt(v, 1, 100000, n)) return fail("--queue takes 1 to 100000"); o.maxQueued = int(n); }
        else if (a == "--rate") { if (!ToInt(v, 1, 1000000, n)) return fail("--rate takes 1 to 1000000"); o.postsPerMinute = double(n); }
        else if (a == "--max-steps") { if (!ToInt(v, 1, 100000000, n)) return fail("--max-steps takes 1 to 100000000"); o.limits.maxSteps = n; }
        else if (a == "--max-seconds") { if (!ToSeconds(v, o.limits.maxCpuSeconds)) return fail("--max-seconds takes a number of seconds up to 3600"); }
        else return fail("unknown option " + a);
    }
    if (o.help || o.verifyChild) return parsed;
    o.postBurst = std::min(o.postBurst, o.postsPerMinute);
    if (o.db.empty()) return fail("--db is required");
    const bool postgres = o.db.rfind("postgresql://", 0) == 0 || o.db.rfind("postgres://", 0) == 0;
    if (o.verifyOnly && !postgres) return fail("--verify-only needs a postgresql:// database (a SQLite queue is not shared)");
    if (!o.workersGiven) o.workers = std::max(1, std::min(8, static_cast<int>(std::thread::hardware_concurrency())));
    if (o.verifyOnly && o.workers == 0) return fail("--verify-only with --workers 0 would do nothing");
    if (!postgres && o.workers == 0) return fail("with SQLite the verify threads live in this process: --workers must be at least 1");
    return parsed;
}

}  // namespace server

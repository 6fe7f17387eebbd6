/*
 * Turns HTTP requests into calls on the score store and answers in JSON. A posted replay passes
 * the name check, the rate limit and CheckSubmission, is queued in the store under its digest, and
 * its request thread then polls the store until the job has an outcome or the wait runs out. The
 * pool pointer serves to wake workers, to wait for news and to report costs, and may be null. The
 * constructor registers the routes; bind() has to succeed before serve() is called.
 */
#include "api.hpp"

#include "digest.hpp"
#include "scores/player_name.hpp"
#include "server_log.hpp"
#include "submission_check.hpp"
#include "verify_pool.hpp"

#include "daily/daily_seed.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace server {
namespace {

using nlohmann::json;

constexpr int kBoardSize = 100;
constexpr size_t kMaxHeaders = 64;

void Reply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void Busy(httplib::Response& res, int retryAfter, const std::string& why) {
    res.set_header("Retry-After", std::to_string(retryAfter));
    Reply(res, 503, {{"error", why}});
}

json Entries(const std::vector<BoardEntry>& entries) {
    // Starting from an explicit array makes an empty board [] and not null. The store's order is
    // kept.
    json list = json::array();
    for (const auto& e : entries) list.push_back({{"name", e.name}, {"orders", e.ordersCompleted}, {"date", e.date}});
    return list;
}

RequestBounds RequestBoundsFor(size_t maxBody) {
    RequestBounds b;
    b.maxBody = maxBody;
    return b;
}

// Equal-time comparison, so the answer's timing tells nothing of the token.
bool SameSecret(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

// options and store are kept by reference, so both must outlive the Api.
Api::Api(const ServerOptions& options, Store& store, VerifyPool* pool)
    : options_(options), store_(store), pool_(pool), rate_(options.postsPerMinute, options.postBurst),
      http_(RequestBoundsFor(kMaxReplayBytes)) {
    // Enough for every waiting post plus readers, within what one process can hold.
    const size_t threads = static_cast<size_t>(std::min(options.maxQueued + options.workers + 16, 256));
    // With maxQueued 64 and 4 workers this is 84 threads; maxQueued 1000 stops at 256. A post
    // keeps its thread while awaitOutcome() runs. The library owns and deletes the pool returned
    // here.
    http_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_.set_payload_max_length(kMaxReplayBytes);
    routes();
}

void Api::routes() {
    http_.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        // 64 fields go on to the routes, 65 are answered 431 before a handler runs.
        if (req.headers.size() <= kMaxHeaders) return httplib::Server::HandlerResponse::Unhandled;
        Reply(res, 431, {{"error", "too many header fields"}});
        return httplib::Server::HandlerResponse::Handled;
    });
    // Catches what a handler throws: the text goes to the log, while the client gets a fixed
    // sentence and a 503. Something not derived from std::exception is logged as unknown.
    http_.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr e) {
        std::string what = "unknown";
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {}
        Log("request failed: {}", what);
        Busy(res, 5, "the score store is not answering");
    });
    http_.Post("/api/runs", [this](const httplib::Request& q, httplib::Response& r) { postRun(q, r); });
    http_.Get(R"(/api/boards/daily/([^/]+))", [this](const httplib::Request& q, httplib::Response& r) { board(q, r, true); });
    http_.Get("/api/boards/all-time", [this](const httplib::Request& q, httplib::Response& r) { board(q, r, false); });
    // At most 18 digits match, so the largest id, 999999999999999999, fits the 64-bit integer
    // removeRun() parses it into.
    http_.Delete(R"(/api/runs/(\d{1,18}))", [this](const httplib::Request& q, httplib::Response& r) { removeRun(q, r); });
    http_.Get("/healthz", [this](const httplib::Request&, httplib::Response& r) { health(r); });
    if (!options_.web.empty() && !http_.set_mount_point("/", options_.web))
        Log("--web {}: not a folder; the browser build is not served", options_.web);
}

bool Api::bind() {
    // For port 0 the system picks the port and bind_to_any_port returns it, or a negative value on
    // failure. A fixed port becomes -1 when its bind fails, so one test below covers both cases.
    port_ = options_.port == 0 ? http_.bind_to_any_port(options_.host) : options_.port;
    if (options_.port != 0 && !http_.bind_to_port(options_.host, options_.port)) port_ = -1;
    if (port_ <= 0) {
        Log("cannot listen on {}:{}", options_.host, options_.port);
        return false;
    }
    return true;
}

void Api::serve() { http_.listen_after_bind(); }
void Api::stop() { http_.stop(); }

void Api::postRun(const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.get_param_value("name");
    if (!scores::ValidPlayerName(name)) {
        Reply(res, 400, {{"error", "a name is 1 to 20 letters, digits, spaces, _ or -"}});
        return;
    }
    // take() gives the seconds to wait, 0 meaning go ahead. It comes after the name check, so a
    // bad name never reaches it; a replay that CheckSubmission refuses has already gone through
    // it.
    if (const int wait = rate_.take(req.remote_addr); wait > 0) {
        res.set_header("Retry-After", std::to_string(wait));
        Reply(res, 429, {{"error", "too many posts from this address"}});
        return;
    }
    if (const auto refusal = CheckSubmission(req.body, TodayUtc(), options_.limits.maxSteps)) {
        Reply(res, refusal->status, {{"verified", false}, {"reason", refusal->reason}});
        return;
    }
    const Enqueued queued = store_.enqueue({Sha256Hex(req.body), name, req.body}, options_.maxQueued);
    if (queued.kind == Enqueued::Kind::Full) {
        Busy(res, 5, "the verify queue is full");
        return;
    }
    // Only a newly queued job wakes a worker; with no pool, workers elsewhere have to find it in
    // the store.
    if (queued.kind == Enqueued::Kind::Queued && pool_) pool_->nudge();
    const Outcome outcome = awaitOutcome(queued.jobId);
    switch (outcome.state) {
        case Outcome::State::Accepted:
            // The same replay again counts once: it is answered with the run it already is.
            Reply(res, queued.kind == Enqueued::Kind::Known ? 200 : 201,
                  {{"verified", true}, {"ordersCompleted", outcome.ordersCompleted},
                   {"daily", outcome.daily ? json(*outcome.daily) : json(nullptr)}, {"position", outcome.position}});
            return;
        case Outcome::State::Rejected:
            Reply(res, 422, {{"verified", false}, {"reason", outcome.reason}});
            return;
        case Outcome::State::Waiting:
            Busy(res, 10, "still verifying: post it again later");
            return;
        case Outcome::State::Gone:
            Busy(res, 30, "the replay could not be verified now");
            return;
    }
}

Outcome Api::awaitOutcome(std::int64_t jobId) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options_.waitSeconds);
    while (true) {
        Outcome outcome = store_.outcome(jobId);
        // The store is read before the clock is checked, so waitSeconds 0 still gets one look and
        // a result that lands during the last pause is returned. At the deadline the Waiting
        // outcome itself goes back, which postRun() answers with 503.
        if (outcome.state != Outcome::State::Waiting || std::chrono::steady_clock::now() >= deadline) return outcome;
        if (pool_) pool_->waitForNews(100);
        else std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Alive, and what verifying has cost this process so far (its verify children's CPU time,
// and where it went).
void Api::health(httplib::Response& res) {
    // Without a pool the costs and the verified count are zeros; the queue length still comes from
    // the store.
    const VerifyTotals t = pool_ ? pool_->costs() : VerifyTotals{};
    const json cost = {{"processStart", t.cost.processStart}, {"read", t.cost.read}, {"gameStart", t.cost.gameStart},
                       {"steps", t.cost.steps}, {"finish", t.cost.finish}};
    Reply(res, 200, {{"ok", true}, {"queued", store_.queued()}, {"verified", pool_ ? pool_->verified() : 0},
                     {"verifications", t.verifications}, {"verifyChildrenStarted", t.childrenStarted},
                     {"verifyCpuSeconds", t.cpuSeconds}, {"verifyPeakKb", t.peakKb}, {"verifyCost", cost}});
}

void Api::board(const httplib::Request& req, httplib::Response& res, bool dailyBoard) {
    if (!dailyBoard) {
        Reply(res, 200, {{"entries", Entries(store_.allTimeBoard(kBoardSize))}});
        return;
    }
    const std::string date = req.matches[1];
    daily::IsoDate parsed;
    // parsed only serves to show that the text is a date; the store is asked with the text as it
    // came.
    if (!daily::ParseIsoDate(date, parsed)) {
        Reply(res, 400, {{"error", "a date is YYYY-MM-DD"}});
        return;
    }
    Reply(res, 200, {{"date", date}, {"entries", Entries(store_.dailyBoard(date, kBoardSize))}});
}

void Api::removeRun(const httplib::Request& req, httplib::Response& res) {
    const char* token = std::getenv("BREWMIRE_ADMIN_TOKEN");
    const std::string given = req.get_header_value("Authorization");
    // An unset token, or one under 16 characters, refuses all removals. The header must equal
    // "Bearer " plus the token exactly.
    if (!token || std::string(token).size() < 16 || !SameSecret(given, std::string("Bearer ") + token)) {
        Reply(res, 403, {{"error", "removing runs needs the admin token"}});
        return;
    }
    const std::int64_t id = std::stoll(std::string(req.matches[1]));
    if (!store_.removeRun(id)) {
        Reply(res, 404, {{"error", "no such run"}});
        return;
    }
    Log("run {} taken off the boards", id);
    Reply(res, 200, {{"removed", id}});
}

}  // namespace server

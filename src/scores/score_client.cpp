/*
 * Sends finished games from the outbox to the score server, one at a time, and reads a day's
 * board. postFinishedGame() stores a game and calls pump(), which the world's subsystem also calls
 * before its updates. pump() posts the oldest entry, and answered() either removes it or sets the
 * time of the next try. The outcome screens read sits in State, which the request callbacks hold
 * weakly, so an answer to a post does nothing once its client is gone.
 */
#include "scores/score_client.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "engine/scene/world_setups.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/world.hpp"
#include "scores/http.hpp"
#include "scores/outbox.hpp"
#include "scores/score_settings.hpp"
#include "scores/server_address.hpp"

namespace scores {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// While sending is true no other post starts, and nextTry holds back the next one after a failure.
// A backoffSeconds of 0 means the last try did not fail.
struct ScoreClient::State {
    PostOutcome last;
    unsigned revision = 1;
    bool sending = false;
    Clock::time_point nextTry{};
    int backoffSeconds = 0;
};

namespace {

using State = ScoreClient::State;

// Made anew for each use: it holds only the folder's path, and the waiting games are on disk.
Outbox outbox() { return Outbox(engine::dataFolder().path()); }

// Without a time from the server the waits run 10, 20, 40, 80, 160, 320 and then 600 seconds. A
// time from the server is used instead, up to an hour, but the back-off still doubles underneath.
void waitBeforeNext(State& s, int serverSaid) {
    s.backoffSeconds = std::clamp(s.backoffSeconds == 0 ? 10 : s.backoffSeconds * 2, 10, 600);
    const int wait = serverSaid > 0 ? std::min(serverSaid, 3600) : s.backoffSeconds;
    s.nextTry = Clock::now() + std::chrono::seconds(wait);
}

void changed(State& s, PostOutcome outcome) {
    s.last = std::move(outcome);
    ++s.revision;
}

void answered(State& s, const OutboxEntry& entry, const HttpReply& reply) {
    s.sending = false;
    const nlohmann::json body = engine::parseJson(reply.body).json;
    if (reply.status == 200 || reply.status == 201) {
        // The file goes only once the server has settled the game, so a restart before the answer
        // loses nothing.
        outbox().remove(entry);
        s.backoffSeconds = 0;
        PostOutcome out;
        out.state = PostOutcome::State::Accepted;
        if (body.is_object()) {
            out.ordersCompleted = body.value("ordersCompleted", 0);
            out.position = body.value("position", 0);
            if (body.contains("daily") && body["daily"].is_string()) out.daily = body["daily"].get<std::string>();
        }
        engine::log::info("The board took the game: position {0}", out.position);
        changed(s, out);
        return;
    }
    if (reply.status == 400 || reply.status == 413 || reply.status == 422) {
        // It will never be accepted: posting it again would only be refused again.
        outbox().remove(entry);
        PostOutcome out;
        out.state = PostOutcome::State::Refused;
        out.reason = body.is_object() ? body.value("reason", body.value("error", std::string())) : std::string();
        engine::log::warn("The board refused the game: {0}", out.reason);
        changed(s, out);
        return;
    }
    // Any other status leaves the entry in the outbox. The outcome and revision stay as they are,
    // so screens do not refresh for a retry.
    engine::log::info("The board did not take the game now ({0}); it is tried again later", reply.status);
    waitBeforeNext(s, reply.retryAfter);
}

}  // namespace

ScoreClient::ScoreClient(const ScoreSettings& settings) : settings_(settings), state_(std::make_shared<State>()) {}
ScoreClient::~ScoreClient() = default;

void ScoreClient::postFinishedGame(const std::string& replay) {
    if (!settings_.posting() || replay.empty()) return;
    // The name is stored with the game, so a later change of name does not touch games already
    // waiting.
    if (!outbox().add(settings_.values().name, replay)) return;
    PostOutcome waiting;
    waiting.state = PostOutcome::State::Waiting;
    changed(*state_, waiting);
    // A new game goes out now, whatever the back-off of an older one.
    state_->nextTry = Clock::time_point{};
    pump();
}

const PostOutcome& ScoreClient::last() const { return state_->last; }
unsigned ScoreClient::revision() const { return state_->revision; }
bool ScoreClient::sending() const { return state_->sending; }

void ScoreClient::pump() {
    pollHttp();
    State& s = *state_;
    // The clock last: most frames (and every frame of a player who does not take part) stop sooner.
    if (s.sending || !settings_.posting() || Clock::now() < s.nextTry) return;
    const auto waiting = outbox().entries();
    if (waiting.empty()) return;
    // posting() has just found a base for this same setting, so *base below has a value.
    const auto base = ServerBase(settings_.values().server);
    // Set before the request goes out: if an answer came during the call, setting it afterwards
    // would undo the reset in answered() and block later posts.
    s.sending = true;
    // The callback takes its own copy, as it needs the file's path after this list is gone.
    const OutboxEntry entry = waiting.front();
    httpRequest("POST", *base, "/api/runs?name=" + urlEncode(entry.name), entry.replay,
                [entry, weak = std::weak_ptr<State>(state_)](const HttpReply& reply) {
                    if (auto alive = weak.lock()) answered(*alive, entry, reply);
                });
}

void ScoreClient::fetchDailyBoard(const std::string& date,
                                  std::function<void(std::optional<std::vector<BoardRow>>)> done) {
    const auto base = ServerBase(settings_.values().server);
    if (!base) {
        done(std::nullopt);
        return;
    }
    std::weak_ptr<State> weak = state_;
    httpRequest("GET", *base, "/api/boards/daily/" + urlEncode(date), {}, [done, weak](const HttpReply& reply) {
        const nlohmann::json body = engine::parseJson(reply.body).json;
        if (reply.status != 200 || !body.is_object() || !body.contains("entries") || !body["entries"].is_array()) {
            done(std::nullopt);
            return;
        }
        std::vector<BoardRow> rows;
        for (const auto& e : body["entries"]) {
            if (!e.is_object()) continue;
            rows.push_back({e.value("name", std::string()), e.value("orders", 0), e.value("date", std::string())});
        }
        // The weak pointer guards only the revision; done() is called either way, so whatever it
        // captures must cope with a client that has gone.
        if (auto alive = weak.lock()) ++alive->revision;
        done(std::move(rows));
    });
}

namespace {

// Each world's client, pumped every frame.
class ScoreSystem : public engine::Subsystem {
public:
    explicit ScoreSystem(engine::World& world) : client(ScoreSettings::of(world)) {}
    void beforeUpdate(engine::World&, float) override { client.pump(); }
    ScoreClient client;
};

// Initialising this value is what registers the setup that gives a world its client.
const bool registered = [] {
    engine::WorldSetups::add(960, [](engine::World& w, const engine::Options&) {
        w.addSubsystem(std::make_unique<ScoreSystem>(w));
    });
    return true;
}();

}  // namespace

ScoreClient* ScoreClient::of(engine::World& world) {
    auto* system = world.subsystem<ScoreSystem>();
    return system ? &system->client : nullptr;
}

}  // namespace scores

#pragma once
// Posting finished daily games to the score server and reading its boards. A game goes
// into the outbox first, then out: a post that gets no answer, or "busy", stays and is tried
// again later (backing off up to ten minutes), also in the next session; an answer that it
// never will be accepted (refused, malformed) drops it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace scores {

struct PostOutcome {
    enum class State { None, Waiting, Accepted, Refused } state = State::None;
    int ordersCompleted = 0;
    int position = 0;               // on the day's board (all-time for a free game)
    std::optional<std::string> daily;
    std::string reason;             // why it was refused
};

struct BoardRow {
    std::string name;
    int orders = 0;
    std::string date;
};

class ScoreSettings;

class ScoreClient {
public:
    // Posts as these settings say (the world's, which outlive its subsystems).
    explicit ScoreClient(const ScoreSettings& settings);
    ~ScoreClient();
    ScoreClient(const ScoreClient&) = delete;
    ScoreClient& operator=(const ScoreClient&) = delete;

    // The world's client (its scores subsystem owns it and pumps it every frame); null in
    // a world set up without one.
    static ScoreClient* of(engine::World& world);

    // The daily game's hook: its replay's bytes once the game is over. Kept and posted when
    // the player takes part (the Options' board entry); otherwise nothing happens.
    void postFinishedGame(const std::string& replay);
    // What the server said of the last game posted this session.
    const PostOutcome& last() const;
    // Bumped whenever `last()` or a board changes, so screens refresh only then.
    unsigned revision() const;

    // The day's top entries ("YYYY-MM-DD"); `done` gets none when the server did not answer.
    void fetchDailyBoard(const std::string& date, std::function<void(std::optional<std::vector<BoardRow>>)> done);

    // A post is out and not answered yet.
    bool sending() const;
    // Sends what waits when it is time (the answers of requests made by a client that has
    // gone since are dropped).
    void pump();

    struct State;

private:
    const ScoreSettings& settings_;
    // Shared with the answers still on their way, which hold it weakly.
    std::shared_ptr<State> state_;
};

}  // namespace scores

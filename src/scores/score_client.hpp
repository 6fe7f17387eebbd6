#pragma once
// Posting finished daily games to the score server and reading its boards. A game goes
// into the outbox first, then out: a post that gets no answer, or "busy", stays and is tried
// again later (backing off up to ten minutes), also in the next session; an answer that it
// never will be accepted (refused, malformed) drops it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

class ScoreClient {
public:
    // The daily game's hook: its replay's bytes once the game is over. Kept and posted when
    // the player takes part (the Options' board entry); otherwise nothing happens.
    static void postFinishedGame(const std::string& replay);
    // What the server said of the last game posted this session.
    static const PostOutcome& last();
    // Bumped whenever `last()` or a board changes, so screens refresh only then.
    static unsigned revision();

    // The day's top entries ("YYYY-MM-DD"); `done` gets none when the server did not answer.
    static void fetchDailyBoard(const std::string& date, std::function<void(std::optional<std::vector<BoardRow>>)> done);

    // A post is out and not answered yet.
    static bool sending();
    // Sends what waits when it is time; called every frame (the scores subsystem does).
    static void pump();
    // For tests: forget the session (outcome, back-off); the outbox stays on disk.
    static void reset();
};

}  // namespace scores

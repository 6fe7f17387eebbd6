/*
 * Follows one game at a time through its session's signals, builds a summary as it runs and adds
 * that to the saved records once. A GameManager attached to the world opens a new watch; the
 * game's end, the loss of the manager's object, the next game or the keeper's own destruction
 * closes it, and the first of these does the counting. Achievements reached in play are judged on
 * a copy of the records from the game's start, and share one queue with those earned at the end. A
 * game with pinned progress is followed but neither counted nor announced.
 */
#include "goals/records_keeper.hpp"

#include "daily/daily_seed.hpp"
#include "engine/scene/world_setups.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "game/game_manager.hpp"
#include "goals/daily_game.hpp"
#include "records/records_file.hpp"
#include "progress/pinned_progress.hpp"

namespace goals {

RecordsKeeper::RecordsKeeper() : achievements_(records::shippedAchievements()) {}

RecordsKeeper::~RecordsKeeper() { count(); }

RecordsKeeper* RecordsKeeper::of(engine::World& world) { return world.subsystem<RecordsKeeper>(); }

void RecordsKeeper::componentAttached(engine::Component& c) {
    if (auto* gm = engine::componentAs<GameManager>(c)) follow(*gm);
}

// Resets the per-game state. Announcements still waiting in the queue are kept, so cards from the
// previous game can still be taken.
void RecordsKeeper::follow(GameManager& gm) {
    count();  // a game still open is over once another begins
    gm_ = engine::Ref<GameManager>(&gm);
    game_ = {};
    met_.clear();
    started_ = counted_ = false;
    watched_ = pinnedProgress::pinned(gm.world()) != nullptr;
    progressed_ = false;
    announced_.clear();
    before_ = watched_ ? records::Records{} : records::load(engine::dataFolder().path());
    connections_.clear();
    GameSession& s = gm.session();
    // Until an order has started nothing is timed or counted, so a game left before that leaves no
    // trace in the records.
    connections_.push_back(s.orderStarted.connect([this](const Order&) { started_ = true; }));
    connections_.push_back(s.orderCompleted.connect([this](const Order& order, std::int32_t, std::int32_t) {
        if (order.candy) game_.candies[order.candy->name]++;
        // Only a flag is raised here; beforeUpdate does the check, so several events between two
        // frames cost one pass.
        progressed_ = true;
    }));
    connections_.push_back(
        s.candyUnlocked.connect([this](const Candy& candy) { met_.insert(std::string(enumName(candy.type))); }));
    connections_.push_back(s.rankChanged.connect([this](const Rank*, const Rank*) { progressed_ = true; }));
    connections_.push_back(s.gameEnded.connect([this](const RoundResult&) { count(); }));
}

void RecordsKeeper::beforeUpdate(engine::World&, float dt) {
    GameManager* gm = gm_.get();
    if (!gm || !started_ || counted_) return;
    if (progressed_ && !watched_) announceReached();
    const auto state = gm->session().currentState;
    // Time runs from the first order on and stands still during a pause and after the game over.
    if (state != GameSession::PAUSE && state != GameSession::GAMEOVER) game_.seconds += dt;
}

void RecordsKeeper::objectDestroyed(engine::SceneObject& o) {
    GameManager* gm = gm_.get();
    if (gm && &gm->object() == &o) count();
}

// The day's first finished attempt is its score; later ones are practice.
void RecordsKeeper::scoreDaily(records::Records& r, const std::string& date) {
    if (!r.scoreDaily(date, game_)) {
        engine::log::info("Daily game {0}: a practice run, {1} orders (the day's score stands)", date, game_.orders);
        return;
    }
    lastShare_ = records::dailyShareText(date, r.daily[date], r.dailyStreak);
    engine::log::info("Daily game {0} scored: {1}", date, lastShare_);
}

// Counts the followed game once: at its game over, or when it is cut short.
void RecordsKeeper::count() {
    GameManager* gm = gm_.get();
    if (!gm || !started_ || counted_) return;
    // Set before the work, so a game over followed by the destruction of the manager counts one
    // game, not two.
    counted_ = true;
    if (watched_) return;
    summarise(*gm);
    // This is the UTC day on which the game is counted; a daily game's score goes under its own
    // date, which differs if play ran past midnight.
    game_.date = daily::TodayUtc();

    // Read again before adding: another copy of the game may have counted games meanwhile.
    const auto folder = engine::dataFolder().path();
    records::Records r = records::load(folder);
    const DailyGame* daily = DailyGame::of(gm->world());
    game_.daily = daily && daily->current();
    r.add(game_);
    r.candiesMet.insert(met_.begin(), met_.end());
    if (game_.daily) scoreDaily(r, *daily->current());
    // Awards are judged after the game, its candies and its daily score are in the records, and
    // the save comes last to include them.
    lastEarned_ = records::award(achievements_, r, game_, game_.date);
    for (const auto* a : lastEarned_) {
        engine::log::info("Achievement earned: {0}", a->name);
        announce(*a);
    }
    records::save(folder, r);
}

void RecordsKeeper::summarise(GameManager& gm) {
    const RoundResult result = gm.session().Result();
    game_.orders = result.ordersCompleted;
    game_.stones = result.stones;
    game_.rank = result.rank ? fmt::format("{}", result.rank->type) : "";
    game_.relaxed = gm.session().TimerScale() != 1.0f;
}

// The game so far counted into the records it began with: what it has reached already.
void RecordsKeeper::announceReached() {
    progressed_ = false;
    summarise(*gm_.get());
    // game_ holds totals since the game began, so each check starts from a fresh copy; adding to
    // one copy twice would count the early orders twice.
    records::Records r = before_;
    r.add(game_);
    for (const records::Achievement& a : achievements_) {
        if (before_.achievements.count(a.id) || !records::decidedInPlay(a) || !records::reached(a, r, game_)) continue;
        announce(a);
    }
}

void RecordsKeeper::announce(const records::Achievement& a) {
    // The set of ids keeps an achievement announced in play from being queued again when count()
    // awards it.
    if (announced_.insert(a.id).second) announcements_.push_back(&a);
}

const records::Achievement* RecordsKeeper::nextAnnouncement() {
    if (announcements_.empty()) return nullptr;
    const records::Achievement* a = announcements_.front();
    announcements_.pop_front();
    return a;
}

}  // namespace goals

namespace {
// The initialiser runs for its side effect, registering the setup that adds the keeper to a world;
// nothing reads the value.
[[maybe_unused]] const bool registered = [] {
    engine::WorldSetups::add(210, [](engine::World& w, const engine::Options&) {
        w.addSubsystem(std::make_unique<goals::RecordsKeeper>());
    });
    return true;
}();
}  // namespace

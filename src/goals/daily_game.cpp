#include "goals/daily_game.hpp"

#include <chrono>

#include "daily/daily_seed.hpp"
#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/game_manager.hpp"
#include "goals/records_keeper.hpp"
#include "shell/first_run_hint.hpp"

namespace goals {
namespace {

std::string& dailyAtStart() {
    static std::string date;
    return date;
}

}  // namespace

void setDailyAtStart(std::string date) { dailyAtStart() = std::move(date); }

DailyGame::~DailyGame() { first_run_hint::holdBack(false); }

DailyGame::DailyGame(engine::World& world) {
    loads_ = world.sceneLoading.connect([this](const std::string& name) { sceneLoading(name); });
    if (!dailyAtStart().empty()) next_ = dailyAtStart();
}

std::string DailyGame::today() { return utcDate(std::chrono::system_clock::now()); }

void DailyGame::playNext(std::string date) { next_ = std::move(date); }

// Runs before the replay recorder reads the generator, so the day's game starts from its seed
// with nothing drawn yet, whatever the run did before.
void DailyGame::sceneLoading(const std::string& name) {
    current_.reset();
    first_run_hint::holdBack(false);
    if (name != "Game" || !next_) return;
    current_ = std::move(next_);
    next_.reset();
    engine::random::seed(daily::DailySeed(*current_));
    first_run_hint::holdBack(true);
    engine::log::info("Daily game {0}", *current_);
}

void DailyGame::componentAttached(engine::Component& c) {
    auto* gm = dynamic_cast<GameManager*>(&c);
    if (!gm || !current_) return;
    // Every player's daily game is the same: no assist.
    gm->session().timerScale = 1.0f;
}

}  // namespace goals

namespace {
[[maybe_unused]] const bool registered = [] {
    // Before the replay recorder (850): it must see the day's seed.
    engine::App::addSetup(206, [](engine::World& w, const engine::Options&) {
        w.addSubsystem(std::make_unique<goals::DailyGame>(w));
    });
    return true;
}();
}  // namespace

#include "goals/daily_game.hpp"

#include "daily/daily_seed.hpp"
#include "engine/app/app.hpp"
#include "engine/scene/world_setups.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/game_manager.hpp"
#include "progress/first_run.hpp"

namespace goals {

DailyGame::DailyGame(engine::World& world, const std::string& atStart) : world_(world) {
    loads_ = world.sceneLoading.connect([this](const std::string& name) { sceneLoading(name); });
    if (!atStart.empty()) next_ = atStart;
}

std::string DailyGame::today() { return daily::TodayUtc(); }

void DailyGame::playNext(std::string date) { next_ = std::move(date); }

// Runs before the replay recorder reads the generator, so the day's game starts from its seed
// with nothing drawn yet, whatever the run did before.
void DailyGame::sceneLoading(const std::string& name) {
    current_.reset();
    firstRun::holdBack(world_, false);
    if (name != "Game" || !next_) return;
    current_ = std::move(next_);
    next_.reset();
    engine::random::seed(daily::DailySeed(*current_));
    firstRun::holdBack(world_, true);
    engine::log::info("Daily game {0}", *current_);
}

void DailyGame::componentAttached(engine::Component& c) {
    auto* gm = engine::componentAs<GameManager>(c);
    if (!gm || !current_) return;
    // Every player's daily game is the same: no assist.
    gm->SetTimerScale(1.0f);
}

}  // namespace goals

namespace {
[[maybe_unused]] const bool registered = [] {
    // Before the replay recorder (850): it must see the day's seed.
    engine::App::addOption({"--daily", "YYYY-MM-DD", false, "play that date's daily game", [](const std::string& v) {
                                daily::IsoDate date;
                                if (daily::ParseIsoDate(v, date)) return std::string();
                                return std::string("--daily needs a date as YYYY-MM-DD");
                            }});
    engine::WorldSetups::add(206, [](engine::World& w, const engine::Options& o) {
        w.addSubsystem(std::make_unique<goals::DailyGame>(w, o.value("--daily").value_or("")));
    });
    return true;
}();
}  // namespace

/*
 * Lays out the result of the game just played for a share to capture. present fills the labels
 * before it switches the object on, so the texts are in place when it shows. fill draws on the
 * game session, the daily game, the device clock, the records and the last result; without a
 * GameManager it leaves the texts as they are.
 */
#include "shell/share_picture.hpp"

#include <fmt/format.h>

#include "catalogue/pool_object_util.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "game/game_manager.hpp"
#include "goals/daily_game.hpp"
#include "records/records_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "progress/game_result.hpp"

SharePicture* SharePicture::of(engine::World& world) {
    engine::SceneObject* o = world.find("Share Picture");
    return o ? o->get<SharePicture>() : nullptr;
}

// A daily game takes precedence over a new best. A streak of 3 gives "Daily game - 3 days in a
// row", while 0 or 1 gives plain "Daily game".
std::string SharePicture::NoteLine(bool daily, int streak, bool newBest) {
    if (daily) return streak > 1 ? fmt::format("Daily game - {0} days in a row", streak) : "Daily game";
    return newBest ? "A new best!" : "";
}

void SharePicture::present(bool on) {
    if (on) fill();
    object().setActive(on);
}

void SharePicture::fill() {
    engine::SceneObject* holder = world().findWithTag("GameController");
    GameManager* gm = holder ? holder->get<GameManager>() : nullptr;
    if (!gm) return;
    const RoundResult result = gm->session().Result();
    if (orders) orders->setText(fmt::format("{0}", result.ordersCompleted));
    if (ordersWord) ordersWord->setText(result.ordersCompleted == 1 ? "order" : "orders");
    if (result.rank) {
        if (rank) rank->sprite = PoolObjectUtil::getSpriteFromSpritePrefab(world(), result.rank->sPrefab, true, rank->sprite);
        if (rankText) rankText->setText("Rank " + result.rank->name);
    }
    const goals::DailyGame* daily = goals::DailyGame::of(world());
    const bool isDaily = daily && daily->current();
    const engine::LocalTime now = engine::deviceClock(world()).now();
    // A daily game brings its own date text; otherwise the device clock's date is used, padded
    // with zeros so that month 3 prints as 03.
    if (date) date->setText(isDaily ? *daily->current() : fmt::format("{0:04}-{1:02}-{2:02}", now.year, now.month, now.day));
    // The records file is read only for a daily game; otherwise the streak is 0, which NoteLine
    // ignores.
    const int streak = isDaily ? records::load(engine::dataFolder().path()).dailyStreak : 0;
    if (note) note->setText(NoteLine(isDaily, streak, game_result::last(world()).newBest));
}

BREW_COMPONENT(SharePicture, "SharePicture") {
    type.field("orders", &SharePicture::orders)
        .field("ordersWord", &SharePicture::ordersWord)
        .field("rank", &SharePicture::rank)
        .field("rankText", &SharePicture::rankText)
        .field("date", &SharePicture::date)
        .field("note", &SharePicture::note);
}

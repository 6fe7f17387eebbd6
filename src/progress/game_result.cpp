#include "progress/game_result.hpp"

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/world.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"

namespace game_result {
namespace {
// The world's share of it: the last outcome and who hears of the next.
struct Results {
    Outcome last;
    engine::Signal<const Outcome&> recorded;
};

Results& of(engine::World& world) {
    if (Results* r = world.services().find<Results>()) return *r;
    return world.services().emplace<Results>();
}

Outcome addToProgress(std::int64_t completedOrders, std::int64_t stonesEarned) {
    PlayerProgress& progress = *PlayerProgress::currentPlayerProgress();
    Outcome o;
    o.completedOrders = completedOrders;
    o.stonesEarned = stonesEarned;
    o.newBest = completedOrders > progress.highestOrder;
    progress.setHighestOrder(completedOrders);
    if (stonesEarned > 0) progress.magicStone = engine::addSaturated(progress.magicStone, stonesEarned);
    o.best = progress.highestOrder;
    o.stonesOwned = progress.magicStone;
    return o;
}

// Losing the progress file costs the record on disk, never the game.
void save(Outcome& o) {
    if (FileResult saved = SaveLoad::Save(); !saved.ok())
        engine::log::error("Player progress not saved: {0}", saved.message());
    // The save added what other games on this folder kept meanwhile.
    o.best = PlayerProgress::currentPlayerProgress()->highestOrder;
    o.stonesOwned = PlayerProgress::currentPlayerProgress()->magicStone;
}

}  // namespace

Outcome record(engine::World& world, std::int64_t completedOrders, std::int64_t stonesEarned) {
    Outcome o = addToProgress(completedOrders, stonesEarned);
    engine::log::info("Game result: orders completed {0}, magic stones earned {1}; best {2}{3}, magic stones owned {4}",
                      o.completedOrders, o.stonesEarned, o.best, o.newBest ? " (new best)" : "", o.stonesOwned);
    save(o);
    Results& results = of(world);
    results.last = o;
    results.recorded.emit(o);
    return o;
}

Outcome keepUnfinished(engine::World& world, std::int64_t completedOrders, std::int64_t stonesEarned) {
    Outcome o = addToProgress(completedOrders, stonesEarned);
    save(o);
    engine::log::info("SaveLoad: unfinished game kept: orders completed {0}, magic stones earned {1}; best {2}, magic stones owned {3}",
                      o.completedOrders, o.stonesEarned, o.best, o.stonesOwned);
    // Not a game over: a replay's recording of it has no end to verify, so none is kept.
    of(world).last = o;
    return o;
}

engine::Signal<const Outcome&>& recorded(engine::World& world) { return of(world).recorded; }

const Outcome& last(engine::World& world) { return of(world).last; }

}  // namespace game_result

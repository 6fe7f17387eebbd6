/*
 * Decides whether a game opens with the welcome. The hold belongs to one world, while the flag for
 * a player who has not seen it sits in the current progress record.
 */
#include "progress/first_run.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"

namespace firstRun {
namespace {
// Carries no data: its presence among the world's services is the hold.
struct HeldBack {};
}  // namespace

void holdBack(engine::World& world, bool held) {
    if (held) {
        world.services().emplace<HeldBack>();
    } else {
        world.services().remove<HeldBack>();
    }
}

bool heldBack(const engine::World& world) { return world.services().find<HeldBack>() != nullptr; }

bool due(const engine::World& world) {
    return !heldBack(world) && PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime;
}

void markSeen() {
    PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime = false;
    if (FileResult saved = SaveLoad::Save(); !saved.ok())
        engine::log::error("Player progress not saved: {0}", saved.message());
}

}  // namespace firstRun

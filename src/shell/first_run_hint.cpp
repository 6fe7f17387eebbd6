/*
 * Shows the how-to-play popup while the progress record still asks for it and no hold is set, and
 * clears that flag once the popup is hidden.
 */
#include "shell/first_run_hint.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/popup.hpp"
#include "shell/player_progress.hpp"
#include "shell/save_load.hpp"

namespace first_run_hint {
namespace {
void markSeen() {
    // Cleared in memory first, so a failed save is logged but the flag stays off in the current
    // record.
    PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime = false;
    if (FileResult saved = SaveLoad::Save(); !saved.ok())
        engine::log::error("Player progress not saved: {0}", saved.message());
}
bool& held() {
    static bool h = false;
    return h;
}
}  // namespace

void holdBack(bool h) { held() = h; }
bool heldBack() { return held(); }

engine::Promise showIfDue() {
    // A hold leaves the flag untouched, so the hint stays due.
    if (held() || !PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime) return engine::Promise::resolved();
    engine::Popup* popup = engine::Popup::create(POPUP);
    if (!popup) return engine::Promise::resolved();
    popup->show();
    return popup->hidden().then([] { markSeen(); });
}

}  // namespace first_run_hint

/*
 * Fills the menu's record card from the player's progress. Starting loads the save, writes the
 * best order count and then the stones; the stones can be refreshed alone later, without loading
 * the save again.
 */
#include "shell/menu_progress_script.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/registry.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"
#include "shop/wardrobe.hpp"

void MenuProgressScript::start() {
    // The record lives for the process, but the menu is the first to need it.
    if (FileResult loaded = SaveLoad::Load(); !loaded.ok())
        engine::log::error("Player progress not loaded: {0}", loaded.message());
    // A failed load is only logged, and the card then shows whatever the current record holds.
    const PlayerProgress& p = *PlayerProgress::currentPlayerProgress();
    if (bestText) {
        // Only exactly 1 takes the singular, so 0 reads "0 orders".
        bestText->setText(p.highestOrder == 1 ? std::string("1 order")
                                              : fmt::format("{0} orders", p.highestOrder));
    }
    showStones();
}

void MenuProgressScript::showStones() {
    const PlayerProgress& p = *PlayerProgress::currentPlayerProgress();
    const auto folder = engine::dataFolder().path();
    // The wardrobe is read afresh on each call and settled against the save's stones before the
    // wallet amount is worked out from both.
    shop::Wardrobe w = shop::load(folder, shop::shippedLooks());
    shop::settle(w, p.magicStone, folder);
    if (stonesText) stonesText->setText(fmt::format("{0}", shop::wallet(p.magicStone, w)));
}

BREW_COMPONENT(MenuProgressScript, "MenuProgressScript") {
    type.field("bestText", &MenuProgressScript::bestText).field("stonesText", &MenuProgressScript::stonesText);
}

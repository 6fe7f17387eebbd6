#pragma once
// The game scene run headless for tests: a seeded world with the game's services, a
// throwaway data folder, and the moves a player makes (taps, the take control, popups).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "conveyor/ingredients_mover.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/popup.hpp"
#include "game/game_manager.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"
#include "support/harness.hpp"

// Reaches the controller's private steps (the panel rebuild, the order sequence).
struct GameManagerTestAccess {
    static void ApplyOrderUI(GameManager& gm) { gm.ApplyOrderUI(); }
    static void ApplyOtherUI(GameManager& gm) { gm.ApplyOtherUI(); }
    static void CleanOrder(GameManager& gm) { gm.CleanOrder(); }
};

namespace gametest {

// Children not marked for destruction (the rest go at the end of the frame).
inline std::size_t liveChildren(const engine::SceneObject& o) {
    return std::count_if(o.children().begin(), o.children().end(),
                         [](auto& c) { return !c->destroyed(); });
}

// Saving during a test goes to a fresh folder that is removed afterwards.
class TempDataFolder {
  public:
    TempDataFolder() { engine::setDataFolder(std::make_unique<engine::TestDataFolder>()); }
    // Exactly that folder, which may be missing or unusable.
    explicit TempDataFolder(std::filesystem::path at) {
        engine::setDataFolder(std::make_unique<engine::TestDataFolder>(std::move(at)));
    }
    ~TempDataFolder() { engine::setDataFolder(nullptr); }
};

// A player who has read the first-run hint already, so games start straight into the order.
inline void returningPlayer() {
    auto& record = PlayerProgress::currentPlayerProgress();
    record = std::make_unique<PlayerProgress>();
    record->showTutorialAtFirstTime = false;
    if (!SaveLoad::Save().ok()) ADD_FAILURE() << "the test's data folder takes no save";
}

class GameScene {
  public:
    explicit GameScene(std::uint64_t seed = 1) : h(seed) {
        returningPlayer();
        loaded = h.load("Game");
    }
    // `prepare` gets the world before the scene loads (a test's own advertising, say).
    GameScene(std::uint64_t seed, const std::function<void(engine::World&)>& prepare) : h(seed) {
        returningPlayer();
        prepare(*h.world);
        loaded = h.load("Game");
    }
    GameScene(std::uint64_t seed, std::filesystem::path dataFolder)
        : data(std::move(dataFolder)), h(seed) {
        loaded = h.load("Game");
    }

    GameManager& gm() { return *GameManager::instance; }
    engine::World& world() { return *h.world; }

    // Steps frames until the condition holds; false when it did not within the time.
    bool runUntil(const std::function<bool()>& done, float seconds, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
            if (done()) return true;
            h.step(1, dt);
        }
        return done();
    }

    engine::Popup* openPopup() {
        engine::Popup* found = nullptr;
        world().forEachObject([&](engine::SceneObject& o) {
            if (auto* p = o.get<engine::Popup>(); p && !found && o.activeInHierarchy()) found = p;
        });
        return found;
    }

    // Taps the open popup's close control and waits until it has gone.
    bool closePopup() {
        engine::Popup* p = openPopup();
        if (!p || !p->closeButton) return false;
        // A popup still fading in takes no taps yet.
        runUntil([&] { return !world().tweens().isTweening(p->object()); }, 1);
        h.tap(p->closeButton->object().worldPosition().xy());
        return runUntil([&] { return openPopup() == nullptr; }, 2);
    }

    // Closes the start popup (and the first-run hint, when it shows) and waits for the
    // first order to be in play.
    bool startFirstOrder() {
        h.step(2);
        if (!closePopup()) return false;
        auto playOrPopup = [&] { return gm().session().currentState == GameManager::PLAY || openPopup(); };
        if (!runUntil(playOrPopup, 2)) return false;
        if (openPopup() && !closePopup()) return false;
        return runUntil([&] { return gm().session().currentState == GameManager::PLAY; }, 2);
    }

    // The running order's clock set to `seconds`, a guard that takes one timeout and the
    // clock slowed for `slowFor` seconds: the first timeout is absorbed, the next ends the game.
    void guardedSlowClock(float seconds, float slowFor) {
        GameSession& round = gm().session();
        round.currentTimer = round.maxTimer = seconds;
        round.TellClock();
        ActiveBuff guard(Buff::GUARD), slow(Buff::TIME_SLOW);
        guard.stack = 1;
        slow.stackTime = slowFor;
        round.ApplyBuff(&guard);
        round.ApplyBuff(&slow);
    }

    // Items still riding the conveyor whose centre is on screen.
    std::vector<IngredientsMover*> ridingOnScreen() {
        std::vector<IngredientsMover*> out;
        for (auto& child : gm().spawner.groupIngredientsMover->children()) {
            auto* m = child->get<IngredientsMover>();
            if (!m || child->destroyed() || m->currentState() != IngredientsMover::MOVE_TO_RIGHT)
                continue;
            const float x = child->worldPosition().x;
            if (x > 30 && x < 1050) out.push_back(m);
        }
        return out;
    }

    IngredientsMover* findOnScreen(Ingredient::TYPE t) {
        for (auto* m : ridingOnScreen())
            if (m->ingredientScript && m->ingredientScript->type == t) return m;
        return nullptr;
    }

    // Waits for an item of that ingredient to be on screen and taps it; the tap lands next frame.
    // A handle, since the frame may end the item (or the whole scene).
    engine::Ref<IngredientsMover> tapWhenRiding(Ingredient::TYPE t, float seconds = 30) {
        IngredientsMover* m = nullptr;
        if (!runUntil([&] { return (m = findOnScreen(t)) != nullptr; }, seconds)) return nullptr;
        engine::Ref<IngredientsMover> item(m);
        h.tap(m->object().worldPosition().xy());
        h.step();
        return item;
    }

    TempDataFolder data;
    testing_support::Harness h;
    bool loaded = false;
};

}  // namespace gametest

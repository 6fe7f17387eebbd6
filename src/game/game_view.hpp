#pragma once
// What the controller shows and plays of a round, in the words of its own steps. The HUD
// implements it and attaches itself; a scene without one gets NullGameView, which does
// nothing and resolves at once. The controller reaches its views only through this.
#include <cstdint>

#include "engine/async/promise.hpp"
#include "engine/core/log.hpp"

class Candy;
class Order;
class Rank;
struct ActiveBuff;

class GameView {
  public:
    enum CollectableResource : std::int32_t { MAGIC_STONE };

    virtual ~GameView() = default;

    virtual void SpeedUpBGM() = 0;
    virtual void NormalizedBGM() = 0;
    // The counter starts a game from nothing.
    virtual void ResetCollectedResources() = 0;
    virtual void ShowGameOver() = 0;
    virtual void ShowNewBest() = 0;

    // The order panel rebuilt for this order; none empties it.
    virtual void ApplyOrderUI(const Order* order) = 0;
    // The life pips and the rank widget.
    virtual void ApplyOtherUI(std::int32_t lives, const Rank* rank) = 0;
    virtual void SetHealthUI(std::int32_t lives) = 0;
    // The recipe's next entry was delivered: its slot box goes and the one after shows.
    virtual void FillRecipeSlot() = 0;
    // The "New Item" card of a candy just unlocked; resolves once it has hidden.
    virtual engine::Promise UnlockCandyNotif(const Candy& candy) = 0;
};

class NullGameView final : public GameView {
  public:
    void SpeedUpBGM() override {}
    void NormalizedBGM() override {}
    void ResetCollectedResources() override {}
    void ShowGameOver() override {}
    void ShowNewBest() override {}
    void ApplyOrderUI(const Order*) override {}
    void ApplyOtherUI(std::int32_t, const Rank*) override {}
    void SetHealthUI(std::int32_t) override {}
    void FillRecipeSlot() override {}
    engine::Promise UnlockCandyNotif(const Candy&) override { return engine::Promise::resolved(); }
};

BREW_ENUM_NAMES(GameView::CollectableResource, "MAGIC_STONE")

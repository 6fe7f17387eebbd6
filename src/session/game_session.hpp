#pragma once
// One game's rules and state: the round's states, the order timer, lives, the current and
// completed orders, stones, rank, unlocks and the buffs in force. It knows no scene object,
// plays no sound and draws no random number, so a round plays out with no world; the
// controller drives it and the views follow its signals.
#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/buff.hpp"
#include "catalogue/candy.hpp"
#include "catalogue/ingredient.hpp"
#include "catalogue/rank.hpp"
#include "engine/core/log.hpp"
#include "engine/core/signal.hpp"
#include "orders/active_buff.hpp"
#include "orders/active_buffs.hpp"
#include "orders/order.hpp"
#include "session/order_clock.hpp"

// What a finished game leaves behind.
struct RoundResult {
    std::int32_t ordersCompleted = 0;
    std::int32_t stones = 0;
    const Rank* rank = nullptr;
    // The order's time ran out (else a wrong ingredient ended it).
    bool timeRanOut = false;
};

class GameSession {
  public:
    // The numbers stay those of the first release (1, 3 and 5 were never entered).
    enum STATE : std::int32_t {
        PREPARE = 0,
        INCOMING_QUEST = 2,
        PLAY = 4,
        REWARDING_QUEST = 6,
        PAUSE = 7,
        GAMEOVER = 8,
    };
    // Share of the order's time left from which the music speeds up and the timer bar warns.
    static constexpr float kHurryShare = OrderClock::kHurryShare;

    GameSession() = default;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    STATE currentState = PREPARE;
    STATE beforeStatePause = PREPARE;
    // Lives left (not the difficulty's candy weights of the same name).
    std::int32_t currentChance = 1;
    std::unique_ptr<Order> currentOrder;
    std::unique_ptr<Order> lastOrderComplete;
    std::int32_t currentOrderComplete = 0;
    std::int32_t currentMagicStone = 0;
    const Rank* currentRank = nullptr;
    float currentTimer = 0;
    float maxTimer = 1;
    // Percent of the way from the rank held to the next one (100 at the top rank).
    std::int32_t currentExp = 0;
    // The current order is the first game's guided one: its clock stands still and a wrong
    // ingredient costs nothing. It ends with the order.
    bool guided = false;
    // The current order has been told that its time runs short.
    bool isAlreadySpeedUpBGM = false;
    std::vector<const Ingredient*> listUnlockedIngredients;
    std::vector<const Candy*> listUnlockedCandy;
    ActiveBuffs activeBuffs;

    // --- what happens to the round; slots must not draw the game's random numbers or log
    engine::Signal<STATE, STATE> stateChanged;
    // The order's clock starts: it is in play from now on.
    engine::Signal<const Order&> orderStarted;
    // A hit: absorbedBy is the buff that took it, or null when it cost a life.
    engine::Signal<const ActiveBuff*, std::int32_t> hitTaken;
    // A delivered ingredient, right or wrong, before its consequences.
    engine::Signal<Ingredient::TYPE, bool> delivered;
    // The order just completed, with the game's totals after it.
    engine::Signal<const Order&, std::int32_t, std::int32_t> orderCompleted;
    // The buff in force after a reward was merged into it.
    // The buff granted, and the buff in force after it (stacked onto one already there).
    engine::Signal<const ActiveBuff&, const ActiveBuff&> buffApplied;
    engine::Signal<const Rank*, const Rank*> rankChanged;
    engine::Signal<const Candy&> candyUnlocked;
    engine::Signal<const RoundResult&> gameEnded;
    // The order's clock changed other than by running (see OrderClock): views follow it.
    engine::Signal<const OrderClock&> clockChanged;
    // Percent of the way to the next rank, when it changes.
    engine::Signal<std::int32_t> expChanged;

    // Completed orders -> rank, by the rank table.
    static Rank::TYPE RankFor(std::int32_t completed);
    // Completed orders -> percent of the way to the next rank.
    static std::int32_t ExpFor(std::int32_t completed);

    // --- states
    void Begin();
    void SetState(STATE s);
    // A state set by the order sequence: a pause in force keeps it for when it ends.
    void SetSequenceState(STATE s);
    void Pause(bool b);

    // --- the order and its clock
    void SetOrder(std::unique_ptr<Order> order);
    // The order's time starts from full: PLAY (or, under a pause, PLAY when it ends).
    void StartOrder();
    void DoCounterTimer(float dt);
    // True once per order, the first time its time left falls to the hurry share.
    bool HurryDue();
    // Whether the order's time is running short now (the timer's warning shows).
    bool Hurrying() const;
    // The current order becomes a guided one; a recipe, when given, replaces its own.
    void Guide(const std::vector<Ingredient::TYPE>& recipe);
    bool TimeRanOut() const { return currentTimer <= 0; }
    // The clock as a view sees it now.
    OrderClock Clock() const;
    // The time ran out and cost a life: the order's time starts again from full.
    void RefillClock();
    // The time is gone for good (the game ends on it).
    void EmptyClock();
    // Order times are multiplied by this (the relaxed-timers assist); 1 in an ordinary game.
    // It holds from the next order set.
    void SetTimerScale(float scale);
    float TimerScale() const { return timerScale_; }

    // --- lives
    void SetHP(std::int32_t c);
    // A guard charge, then a combo charge, takes the hit; else a life goes. The absorber or null.
    const ActiveBuff* TakeHit();

    // --- delivery and completion
    // Whether the ingredient was the one the recipe needs next (it is then crossed off).
    bool Deliver(Ingredient::TYPE ingredient);
    bool RecipeDone() const { return currentOrder && currentOrder->ingredients.empty(); }
    // The order is done: rewarding starts, the buffs of this order end, the hurry resets.
    void CloseOrder();
    // The current order becomes the last one completed.
    void CleanOrder();
    // Counts the completion of the last order and adds its stones.
    void CountCompletion();

    // --- buffs, unlocks, rank
    // Merges a paid buff into the one in force of its kind; null changes nothing.
    const ActiveBuff* ApplyBuff(const ActiveBuff* aBuff);
    bool UnlockCandy(const Candy* candy);
    void UnlockIngredient(const Ingredient& ingredient);
    void SetRank(const Rank* rank);
    void CalculateRank();

    // Ends the game; true the first time only.
    bool EndGame();
    RoundResult Result() const;

    // Tells the views the clock as it is now (every operation that changes it does; after
    // setting its fields by hand, call it).
    void TellClock();

  private:
    std::uint32_t clockTicks_ = 0;
    float timerScale_ = 1;
};

BREW_ENUM_NAMES(GameSession::STATE, "PREPARE", "?", "INCOMING_QUEST", "?", "PLAY", "?", "REWARDING_QUEST", "PAUSE",
                "GAMEOVER")

/*
 * Runs the rules of one play session: its state, the current order with its clock, the lives and
 * the end. SetOrder() has to come before StartOrder(), which uses the order unchecked;
 * DoCounterTimer() then spends the time. Changes go out as signals, and TellClock() sends a fresh
 * snapshot of the clock after the changes that affect it, apart from the running countdown.
 */
#include "session/game_session.hpp"

#include <algorithm>

void GameSession::Begin() {
    SetState(PREPARE);
    SetHP(1);
    currentOrder.reset();
    currentOrderComplete = 0;
    currentMagicStone = 0;
    currentExp = 0;
    listUnlockedCandy.clear();
    listUnlockedIngredients.clear();
    activeBuffs.Clear();
    // SetState() may already have sent a snapshot with the old order and buffs; this one shows
    // them gone.
    TellClock();
    expChanged.emit(currentExp);
}

// ------------------------------------------------------------------ states

void GameSession::SetState(STATE s) {
    const STATE from = currentState;
    currentState = s;
    // Setting the same state again sends no signals. On a change the new state is already in place
    // when listeners run.
    if (from == s) return;
    stateChanged.emit(from, s);
    TellClock();
}

// While paused, the game's own steps only change what the pause will return to; setting the state
// directly would end the pause.
void GameSession::SetSequenceState(STATE s) {
    if (currentState == PAUSE) {
        beforeStatePause = s;
        return;
    }
    SetState(s);
}

void GameSession::Pause(bool b) {
    if (b) {
        // A second Pause(true) must not store PAUSE as the state to return to.
        if (currentState != PAUSE) beforeStatePause = currentState;
        SetState(PAUSE);
        return;
    }
    SetState(beforeStatePause);
}

// ------------------------------------------------------------------ the order and its clock

void GameSession::SetOrder(std::unique_ptr<Order> order) {
    currentOrder = std::move(order);
    // Both start at the scaled time: an order of 20 with a scale of 1.5 gets 30. A later
    // SetTimerScale() does not change maxTimer until the next order.
    currentTimer = maxTimer = currentOrder->timer * timerScale_;
    TellClock();
}

void GameSession::StartOrder() {
    SetSequenceState(PLAY);
    currentTimer = currentOrder->timer * timerScale_;
    TellClock();
    orderStarted.emit(*currentOrder);
}

// Sends no clockChanged; clockTicks_ counts the steps instead. The buffs go to Spend(), which
// decides how much of dt is taken.
void GameSession::DoCounterTimer(float dt) {
    if (guided) return;
    currentTimer -= OrderClock::Spend(activeBuffs, dt);
    ++clockTicks_;
}

void GameSession::RefillClock() {
    currentTimer = maxTimer;
    TellClock();
}

void GameSession::EmptyClock() {
    currentTimer = 0;
    TellClock();
}

void GameSession::SetTimerScale(float scale) { timerScale_ = scale; }

OrderClock GameSession::Clock() const {
    OrderClock c;
    c.left = currentTimer;
    c.full = maxTimer;
    // The clock runs only in PLAY, but its warning also holds while paused or preparing, as long
    // as there is an order.
    c.running = currentState == PLAY && !guided;
    c.warns = currentOrder && currentState != GAMEOVER && !guided;
    c.buffs = activeBuffs;
    c.ticks = clockTicks_;
    return c;
}

void GameSession::TellClock() {
    clockChanged.emit(Clock());
}

bool GameSession::Hurrying() const {
    // No time set counts as a second, as on the bar.
    const float share = currentTimer / (maxTimer == 0.0f ? 1.0f : maxTimer);
    return currentOrder && currentState != GAMEOVER && !guided && share <= kHurryShare;
}

void GameSession::Guide(const std::vector<Ingredient::TYPE>& recipe) {
    if (!currentOrder) return;
    // Stops the countdown and both hurry checks. An empty recipe leaves the order's own
    // ingredients.
    guided = true;
    if (!recipe.empty()) currentOrder->ingredients = recipe;
    TellClock();
}

bool GameSession::HurryDue() {
    if (guided || isAlreadySpeedUpBGM || currentTimer / maxTimer > kHurryShare) return false;
    // The flag makes this true once per slow-to-fast change: later calls return false while it
    // stays set.
    isAlreadySpeedUpBGM = true;
    return true;
}

// ------------------------------------------------------------------ lives

void GameSession::SetHP(std::int32_t c) {
    currentChance = c;
}

const ActiveBuff* GameSession::TakeHit() {
    const ActiveBuff* absorbedBy = activeBuffs.AbsorbHit();
    if (!absorbedBy) SetHP(currentChance - 1);
    // The snapshot carries the buffs, and absorbing a hit may have changed them. Losing the last
    // life does not end the game here.
    if (absorbedBy) TellClock();
    hitTaken.emit(absorbedBy, currentChance);
    return absorbedBy;
}

// ------------------------------------------------------------------ the end

bool GameSession::EndGame() {
    // Read before the state changes; it keeps gameEnded to one signal when the end is called
    // twice.
    const bool first = currentState != GAMEOVER;
    SetState(GAMEOVER);
    if (first) gameEnded.emit(Result());
    return first;
}

RoundResult GameSession::Result() const {
    return {currentOrderComplete, currentMagicStone, currentRank, TimeRanOut()};
}

#pragma once
// The order's clock as the round runs it, and a view's copy of it. The round sends its clock
// whenever something other than time passing changes it (an order set or started, a pause,
// a buff applied or spent on a hit, a refill); between those a view ticks its copy once a
// frame by the round's own rule, so the copy holds the round's time to the bit, frame by
// frame, without asking the round.
#include <cstdint>

#include "orders/active_buffs.hpp"

struct OrderClock {
    // Share of the order's time left from which the music speeds up and the timer bar warns.
    static constexpr float kHurryShare = 0.35f;

    float left = 0;
    float full = 1;
    // The clock runs each frame: an order in play, not the first game's guided one.
    bool running = false;
    // An order is on, not guided, and the game is not over: the hurry warning may show.
    bool warns = false;
    // The buffs in force; those slowing the clock spend their time with it.
    ActiveBuffs buffs;
    // How many frames the round's clock has run this game, up to this copy.
    std::uint32_t ticks = 0;

    // The time one frame of play takes off the clock (spending the slowing buffs' time): a
    // slowed clock runs at a third, written as a division, as the logs were made with it.
    static float Spend(ActiveBuffs& buffs, float dt) { return buffs.SpendClock(dt) ? dt / 3 : dt; }

    void Tick(float dt) {
        if (!running) return;
        left -= Spend(buffs, dt);
        ++ticks;
    }
    // Share of the full time left; no time set counts as a second.
    float Share() const { return left / (full == 0.0f ? 1.0f : full); }
    bool Hurrying() const { return warns && Share() <= kHurryShare; }
};

// A view's copy: the latest clock the round sent, ticked as the round ticks its own. Advance
// once a frame; a copy sent after the round's tick of this frame already holds that tick.
class ClockFollower {
  public:
    // The round's clock as it is when the view starts following it.
    void Reset(const OrderClock& clock) {
        clock_ = clock;
        pending_ = false;
    }
    void Latch(const OrderClock& clock) {
        runningBefore_ = (pending_ ? latched_ : clock_).running;
        latched_ = clock;
        pending_ = true;
    }

    const OrderClock& Advance(float dt) {
        const std::uint32_t seen = clock_.ticks;
        if (pending_) {
            clock_ = latched_;
            pending_ = false;
        }
        if (clock_.ticks == seen) clock_.Tick(dt);
        return clock_;
    }

    // For a view that updates before the round's controller: once a frame, brings the copy
    // to the round's clock as the last frame left it (and as sent since), taking the tick
    // the round made after the view's last update. A clock started since was started after
    // that tick (the round starts it in its order sequence or on a press, never in the
    // controller's frame before its tick), so it has not run yet.
    const OrderClock& CatchUp(float dt) {
        const std::uint32_t seen = clock_.ticks;
        const bool started = pending_ && latched_.running && !runningBefore_;
        if (pending_) {
            clock_ = latched_;
            pending_ = false;
        }
        if (clock_.ticks == seen && !started) clock_.Tick(dt);
        return clock_;
    }

    const OrderClock& clock() const { return clock_; }

  private:
    OrderClock clock_;
    OrderClock latched_;
    bool pending_ = false;
    bool runningBefore_ = false;  // the copy's clock ran before the latest one was sent
};

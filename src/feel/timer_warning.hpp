#pragma once
// Time running short, told by more than the bar's colour: an alarm clock by the bar (shown
// by the bar's "Hurry" clip) that rings, and a tick for every second left. With reduce
// motion the clock stands still; the ticks stay.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/animator.hpp"
#include "session/order_clock.hpp"

class GameManager;

namespace feel {

class TimerWarning : public engine::Component {
  public:
    // The clock's own animator: "Ring", or "Still" with reduce motion.
    engine::Ref<engine::Animator> animator;

    void start() override;
    void update(float dt) override;

    // Ticks played since the scene started (for tests and the frame trace).
    int ticks() const { return ticks_; }

  private:
    void follow(GameManager& game);

    engine::Ref<GameManager> game_;
    // The round's clock as it sends it, ticked by its rule (see update).
    ClockFollower clock_;
    bool following_ = false;
    float lastDt_ = 0;
    bool hurrying_ = false;
    bool calm_ = false;
    int second_ = 0;  // the whole seconds left at the last tick
    int ticks_ = 0;
};

}  // namespace feel

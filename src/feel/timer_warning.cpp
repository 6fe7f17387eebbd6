#include "feel/timer_warning.hpp"

#include <cmath>

#include "engine/audio/sounds.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "progress/motion.hpp"
#include "game/game_manager.hpp"

namespace feel {

void TimerWarning::start() {
    if (engine::SceneObject* holder = world().findWithTag("GameController")) game_ = holder->get<GameManager>();
}

void TimerWarning::follow(GameManager& game) {
    GameSession& round = game.session();
    clock_.Reset(round.Clock());
    round.clockChanged.connect(engine::Ref<TimerWarning>(this), [this](const OrderClock& c) { clock_.Latch(c); });
    following_ = true;
}

void TimerWarning::update(float dt) {
    // This updates before the controller: its copy catches up with the last frame's tick,
    // so a tick sounds on the frame after its second began on the round's clock.
    if (!following_) {
        GameManager* gm = game_.get();
        if (!gm) return;
        follow(*gm);
    } else {
        clock_.CatchUp(lastDt_);
    }
    lastDt_ = dt;
    const OrderClock& clock = clock_.clock();
    const bool hurry = clock.Hurrying();
    if (hurry != hurrying_) {
        hurrying_ = hurry;
        second_ = static_cast<int>(std::ceil(clock.left)) + 1;
        calm_ = !reduceMotion(world());  // forces the trigger below
    }
    if (!hurry) return;
    if (animator && calm_ != reduceMotion(world())) {
        calm_ = reduceMotion(world());
        animator->setTrigger(calm_ ? "Still" : "Ring");
    }
    // A tick as each whole second of the order's time begins, only while its clock runs.
    const int second = static_cast<int>(std::ceil(clock.left));
    if (!clock.running || second >= second_ || second <= 0) return;
    second_ = second;
    ++ticks_;
    engine::Sounds::play(world(), "Feel", "tick");
}

BREW_COMPONENT(TimerWarning, "TimerWarning") {
    type.field("animator", &TimerWarning::animator);
}

}  // namespace feel

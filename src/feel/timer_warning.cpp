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

void TimerWarning::update(float) {
    GameManager* gm = game_.get();
    if (!gm) return;
    const GameSession& round = gm->session();
    const bool hurry = round.Hurrying();
    if (hurry != hurrying_) {
        hurrying_ = hurry;
        second_ = static_cast<int>(std::ceil(round.currentTimer)) + 1;
        calm_ = !reduceMotion(world());  // forces the trigger below
    }
    if (!hurry) return;
    if (animator && calm_ != reduceMotion(world())) {
        calm_ = reduceMotion(world());
        animator->setTrigger(calm_ ? "Still" : "Ring");
    }
    // A tick as each whole second of the order's time begins, only while its clock runs.
    const int second = static_cast<int>(std::ceil(round.currentTimer));
    if (round.currentState != GameSession::PLAY || second >= second_ || second <= 0) return;
    second_ = second;
    ++ticks_;
    engine::Sounds::play(world(), "Feel", "tick");
}

BREW_COMPONENT(TimerWarning, "TimerWarning") {
    type.field("animator", &TimerWarning::animator);
}

}  // namespace feel

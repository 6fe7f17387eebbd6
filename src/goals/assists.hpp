#pragma once
// The relaxed-timers assist: offered on the game-over card after three games in a row
// with no order, switched in the options, applied to each game as it is built.
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

namespace goals {

// Order times under the assist.
inline constexpr float kRelaxedTimerScale = 1.5f;

// The game-over card's offer: shown only to a player who has just ended a third game in a
// row with no order and has not turned the assist on; a press turns it on.
class RelaxedOffer : public engine::Component {
  public:
    static constexpr int GAMES_BEFORE_OFFER = 3;

    void awake() override;
    void update(float dt) override;

  private:
    engine::SceneObject* button();
    void accept();
    bool decided_ = false;
};

}  // namespace goals

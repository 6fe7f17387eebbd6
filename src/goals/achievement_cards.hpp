#pragma once
// The card that tells the player an achievement is earned, the moment it is: in play, or
// over the game-over card. One card at a time, the rest wait their turn; while the game is
// paused the card steps aside and its time stands still, so it never covers the pause card.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/fade_panel.hpp"

class GameManager;

namespace records {
struct Achievement;
}

namespace goals {

class RecordsKeeper;

class AchievementCards : public engine::Component {
  public:
    static constexpr const char* kPrefab = "Prefabs/UI/Achievement Card";
    // Where the card rests (local to its object) and how long it stays.
    float restY = 0;
    float holdSeconds = 2.6f;

    void start() override;
    void update(float dt) override;

    // The card on screen, if any (tests and screenshots read it).
    engine::SceneObject* card() const { return card_.get(); }

  private:
    void show(const records::Achievement& a);
    void place();

    engine::Ref<GameManager> game_;
    RecordsKeeper* keeper_ = nullptr;  // a service of the world, which outlives this
    engine::Ref<engine::SceneObject> card_;
    engine::Ref<engine::FadePanel> panel_;
    float age_ = 0;
};

}  // namespace goals

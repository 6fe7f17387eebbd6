#pragma once
// The game scene's juice: what the player sees and hears at every moment that matters, on
// top of the rules and never changing them. It watches the game controller each frame (buffs,
// completed orders, rank, the end) and hears the conveyor's taps through `moments`.
#include <deque>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/image.hpp"
#include "game/moments.hpp"

class GameManager;
class Rank;

namespace feel {

class Juice : public engine::Component, public moments::Listener {
  public:
    // Wired by the scene.
    engine::Ref<engine::SceneObject> cauldron;
    engine::Ref<engine::Image> cauldronBody;
    engine::Ref<engine::SceneObject> rank;
    // The game-over card's "new best" mark, which the screen shows when the game beat it.
    engine::Ref<engine::SceneObject> newBest;
    engine::Ref<engine::Camera> camera;

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void judged(engine::SceneObject& item, bool right) override;
    void landed(engine::Vec3 where, bool right) override;

    // Right ingredients in a row within the order of the latest tap.
    int streak() const { return streak_; }

  private:
    // juice_cauldron.cpp: taps and landings.
    void rightLanded(engine::Vec3 where, int streak);
    void wrongLanded(engine::Vec3 where);
    void shake(float strength);
    // juice_buffs.cpp: the shield, the frost and the combo aura.
    void shieldBreaks();
    void followMoods(const GameManager& gm, float dt);
    // juice_progress.cpp: orders, rank, the end of the game.
    void orderCompleted();
    void rankWon();
    void gameEnded();
    void celebrateNewBest();
    void stopBed();
    void makeLayers();

    engine::Vec3 cauldronMouth() const;

    engine::Ref<engine::Image> flash_;
    engine::Ref<engine::FadePanel> frost_;
    engine::Ref<engine::Image> aura_;
    float frostLevel_ = 0, auraLevel_ = 0;

    int streak_ = 0;
    bool streakEnds_ = false;
    // The streak each item in flight was judged with, oldest first: every flight takes
    // the same time, so they land in the order they were judged.
    std::deque<int> inFlight_;
    int guardStack_ = 0, comboStack_ = 0;
    int ordersDone_ = 0;
    const Rank* rank_ = nullptr;
    bool ended_ = false;
    bool bedPlaying_ = false;
};

}  // namespace feel

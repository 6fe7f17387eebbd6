#pragma once
// The game scene's juice: what the player sees and hears at every moment that matters, on
// top of the rules and never changing them. It hears the round's moments (a hit the shield
// took, a completed order, a better rank, the end) and the belt's taps through their
// signals, and follows the buffs in force each frame. A mistake and the end also buzz the
// phone in the player's hand.
#include <deque>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/image.hpp"
#include "feel/effects.hpp"

class GameManager;
class GameSession;
class Rank;

namespace feel {

class Juice : public engine::Component {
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

    // A conveyor item was just judged, right or wrong, before its flight to the cauldron.
    void judged(engine::SceneObject& item, bool right);
    // A judged item reached the cauldron at `where` (world position).
    void landed(engine::Vec3 where, bool right);

    // Right ingredients in a row within the order of the latest tap.
    int streak() const { return streak_; }

    // What the device in the player's hand does (where it can, with the option on): a light
    // buzz for a mistake, a longer one for the game's end (ms: buzz, pause, buzz).
    inline static const std::vector<int> kMistakeBuzz{40};
    inline static const std::vector<int> kGameOverBuzz{70, 60, 140};

  private:
    // juice_cauldron.cpp: taps and landings.
    void rightLanded(engine::Vec3 where, int streak);
    void wrongLanded(engine::Vec3 where);
    void shake(float strength);
    void buzz(const std::vector<int>& pattern);
    // juice_buffs.cpp: the shield, the frost and the combo aura.
    void shieldBreaks();
    void followMoods(const GameSession& round, float dt);
    void listen();
    // juice_progress.cpp: orders, rank, the end of the game.
    void orderCompleted();
    void rankWon();
    void gameEnded();
    void celebrateNewBest();
    void stopBed();
    void makeLayers();

    engine::Vec3 cauldronMouth() const;

    Scatter scatter_;
    engine::Ref<engine::Image> flash_;
    engine::Ref<engine::FadePanel> frost_;
    engine::Ref<engine::Image> aura_;
    float frostLevel_ = 0, auraLevel_ = 0;

    int streak_ = 0;
    bool streakEnds_ = false;
    // The streak each item in flight was judged with, oldest first: every flight takes
    // the same time, so they land in the order they were judged.
    std::deque<int> inFlight_;
    engine::Ref<GameManager> game_;
    // What the round said since the last frame; acted on in update.
    bool shieldHit_ = false, orderDone_ = false, rankUp_ = false, over_ = false, mistake_ = false;
    bool ended_ = false;
    bool bedPlaying_ = false;
};

}  // namespace feel

#pragma once
// The HUD and screens of the game scene: counters, bars, music tempo, pause and game over.
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/timeline.hpp"

class GameManager;
class RankIconSketchScript;

class UiManager : public engine::Component {
  public:
    enum CollectableResource : std::int32_t { MAGIC_STONE };

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Image> timerUI;
    engine::Ref<engine::Image> expbarUI;
    engine::Ref<engine::FadePanel> canvasUI;
    engine::Ref<engine::FadePanel> canvasUIPause;
    engine::Ref<engine::FadePanel> canvasUIGameOver;
    engine::Ref<engine::FadePanel> blackUI;
    engine::Ref<engine::Label> gameOverOrderComplete;
    engine::Ref<RankIconSketchScript> gameOverRankIcon;
    engine::Ref<engine::TimelinePlayer> gameoverDirector;
    // Why the game ended (time or a wrong ingredient), and what a tap does next.
    engine::Ref<engine::Label> gameOverReason;
    engine::Ref<engine::Label> gameOverHint;
    std::int32_t currentMagicStoneUI = 0;
    engine::Ref<engine::Label> magicStoneText;
    engine::Ref<engine::SceneObject> magicStoneIcon;
    engine::Ref<engine::SceneObject> orderRewardStartPoint;
    // A finished order's thanks on the panel and its "+N" at the counter ("Show" triggers).
    engine::Ref<engine::Animator> orderCompleteFx;
    engine::Ref<engine::Animator> stoneGainFx;
    engine::Ref<engine::Label> stoneGainText;
    // How many ingredients the order still needs, beside the one recipe box the panel shows.
    engine::Ref<engine::Label> orderRemainingText;
    // Time running short: the bar's animator gets "Hurry" (then "Calm") and its fill this tint.
    engine::Ref<engine::Animator> timerBarAnimator;
    engine::Color hurryColor{1.0f, 0.35f, 0.35f, 1.0f};

    void awake() override;
    void start() override;

    void ApplyRealtimeUI();
    void SpeedUpBGM();
    void SlowDownBGM();
    void NormalizedBGM();
    void CollectResources(CollectableResource type, std::int32_t finalAmount);
    void ShowGameOver();
    // The game-over timeline has ended: from now on the screen takes taps.
    void OnGameOverAnimationDone();
    void ShowPause();
    // A tap on a click catcher; the game-over panel's leads on once the screen is shown.
    void BlackScreenOnClick(engine::SceneObject& clickedGo);

    bool gameOverShown() const { return isGameOverDoneShowing; }
    bool hurrying() const { return isHurrying; }

  private:
    void ShowCanvasUI(bool b);
    void tempoTween(float to, float duration);
    void showHurry(float timeLeft);

    bool isGameOverDoneShowing = false;
    bool isGameOverStarted = false;
    bool isPaused = false;
    bool isHurrying = false;
    engine::Color calmColor;
};

BREW_ENUM_NAMES(UiManager::CollectableResource, "MAGIC_STONE")

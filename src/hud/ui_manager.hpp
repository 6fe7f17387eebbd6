#pragma once
// The HUD and screens of the game scene: counters, bars, buff indicators, music tempo,
// reward effects, pause and game over.
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/timeline.hpp"
#include "hud/black_screen_on_click.hpp"
#include "hud/buff_script.hpp"
#include "hud/order_panel.hpp"
#include "game/game_view.hpp"

struct ActiveBuff;
class GameManager;
class RankIconSketchScript;
class RankScript;

class UiManager : public engine::Component,
                  public GameView,
                  public BlackScreenOnClick::IBlackScreenOnClick {
  public:
    engine::Ref<GameManager> gameManager;
    // The order panel with the life pips and the rank widget (its keys are the HUD's own).
    OrderPanel panel;
    engine::Ref<engine::Image> timerUI;
    engine::Ref<engine::Image> expbarUI;
    engine::Ref<engine::FadePanel> canvasUI;
    engine::Ref<engine::FadePanel> canvasUIPause;
    engine::Ref<engine::FadePanel> canvasUIGameOver;
    engine::Ref<engine::FadePanel> blackUI;
    // The tween-driven game-over presentation (ShowGameOver_Old) uses these five.
    engine::Ref<engine::Label> gameOverMagicStone;
    engine::Ref<engine::Label> gameOverOrderComplete;
    engine::Ref<engine::Label> gameOverRank;
    engine::Ref<engine::FadePanel> gameOverMedal;
    engine::Ref<engine::FadePanel> gameOverMagicStoneContainer;
    engine::Ref<RankScript> gameOverRankIcon_old;
    engine::Ref<RankIconSketchScript> gameOverRankIcon;
    engine::Ref<engine::TimelinePlayer> gameoverDirector;
    // Why the game ended (time or a wrong ingredient), and what a tap does next.
    engine::Ref<engine::Label> gameOverReason;
    engine::Ref<engine::Label> gameOverHint;
    // The game-over card's "new best" mark: hidden at game over, shown by ShowNewBest.
    engine::Ref<engine::SceneObject> gameOverNewBest;
    // The game's web page, after the share message.
    std::string shareLink = "https://brewmire.games";
    std::int32_t currentMagicStoneUI = 0;
    engine::Ref<engine::Label> magicStoneText;
    engine::Ref<engine::SceneObject> magicStoneIcon;
    engine::Ref<engine::SceneObject> orderRewardStartPoint;
    engine::Ref<BuffScript> buffComboUI;
    engine::Ref<BuffScript> buffGuardUI;
    engine::Ref<BuffScript> buffTimeSlowUI;
    // A finished order's thanks on the panel and its "+N" at the counter ("Show" triggers).
    engine::Ref<engine::Animator> orderCompleteFx;
    engine::Ref<engine::Animator> stoneGainFx;
    engine::Ref<engine::Label> stoneGainText;
    // How many ingredients the order still needs, beside the one recipe box the panel shows.
    engine::Ref<engine::Label> orderRemainingText;
    // Time running short: the bar's animator gets "Hurry" (then "Calm") and its fill this tint.
    engine::Ref<engine::Animator> timerBarAnimator;
    engine::Color hurryColor{1.0f, 0.35f, 0.35f, 1.0f};

    static constexpr const char* kShareMessage =
        "Lets play brewmire and show me how big your score is!";
    static constexpr const char* kShareSubject = "Trick or Treat!";

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The HUD of the scene's game (on the object tagged "GameController"); null when none.
    static UiManager* of(engine::World& world);

    // --- what the controller shows (GameView)
    void ApplyRealtimeUI() override;
    void SpeedUpBGM() override;
    void NormalizedBGM() override;
    void ResetCollectedResources() override { currentMagicStoneUI = 0; }
    // The counter rises to finalAmount as the order's stones fly in from its reward.
    void CollectResources(CollectableResource type, std::int32_t finalAmount) override;
    // An order paid this buff: it flies into its indicator and a banner names it.
    void ShowBuffReward(const ActiveBuff& reward) override;
    void ApplyOrderUI(const Order* order) override { panel.ApplyOrderUI(order); }
    void ApplyOtherUI(std::int32_t lives, const Rank* rank) override { panel.ApplyOtherUI(lives, rank); }
    void SetHealthUI(std::int32_t lives) override { panel.SetHealthUI(lives); }
    void FillRecipeSlot() override { panel.FillRecipeSlot(); }
    engine::Promise UnlockCandyNotif(const Candy& candy) override;

    void SlowDownBGM();
    // Stones still on their way to the counter.
    std::int32_t stonesInFlight() const { return stonesFlying; }

    // --- pause
    void ShowPause();

    // --- game over
    void ShowGameOver() override;
    // The game-over timeline has ended: from now on the screen takes taps.
    void OnGameOverAnimationDone();
    // A tap on the game-over panel's click catcher.
    void BlackScreenOnClick(engine::SceneObject& clickedGo) override;
    // Shares a screenshot once the current frame has been drawn.
    void Share();
    // Marks the result on the game-over card as a new best (the shell decides when).
    void ShowNewBest() override;
    // The older presentation of the same screen, driven by tweens instead of the timeline.
    void ShowGameOver_Old();
    void updateGameOverMagicStone(std::int32_t i);
    void updateGameOverOrderComplete(std::int32_t i);

    bool gameOverShown() const { return isGameOverDoneShowing; }
    bool hurrying() const { return isHurrying; }
    bool paused() const { return isPaused; }
    bool interstitialStarted() const { return isDoneInterestitialAds; }

  private:
    void ShowCanvasUI(bool b);
    void InterstitialAdCompletedHandler(const std::string& network, const std::string& placement);
    // Steps 4 to 6 of the refresh: the combo, time slow and guard indicators.
    void RefreshBuffIndicators();
    void tempoTween(float to, float duration);
    void showHurry(float timeLeft);
    void endResume();
    void leaveGameOver();
    void shareNow();
    void subscribeAdverts();
    void unsubscribeAdverts();
    void flyStone(std::int32_t part, float delay);
    void landStone(std::int32_t part);
    void showOldResults();
    void countOldResults();

    bool isGameOverDoneShowing = false;
    bool isGameOverStarted = false;
    bool isPaused = false;
    bool isDoneInterestitialAds = false;
    bool isHurrying = false;
    bool sharePending = false;
    std::uint64_t shareRequestFrame = 0;
    int advertSubscription = 0;
    std::int32_t stonesFlying = 0;
    std::int32_t stoneTotal = 0;
    // The stones' scatter is decoration: its own generator keeps a seeded game's draws as they are.
    std::minstd_rand stoneScatter{0x5707e5u};
    engine::Color calmColor;
};


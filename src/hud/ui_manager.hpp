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
#include "audio/music_tempo.hpp"
#include "hud/buff_script.hpp"
#include "hud/hud_counters.hpp"
#include "hud/screens.hpp"
#include "hud/share_control.hpp"
#include "hud/order_panel.hpp"
#include "game/game_view.hpp"
#include "session/game_session.hpp"
#include "session/order_clock.hpp"

struct ActiveBuff;
class GameSession;
class GameManager;
class RankIconSketchScript;
class RankScript;

class UiManager : public engine::Component,
                  public GameView,
                  public BlackScreenOnClick::IBlackScreenOnClick {
  public:
    engine::Ref<GameManager> gameManager;
    // Its parts (their scene keys are the HUD's own): the order panel with the life pips and
    // the rank widget, the counters and bars, the overlay screens and the share control.
    OrderPanel panel;
    HudCounters counters;
    Overlay overlay;
    PauseScreen pauseScreen;
    GameOverScreen gameOver;
    ShareControl share;
    std::int32_t currentMagicStoneUI = 0;
    engine::Ref<engine::SceneObject> magicStoneIcon;
    engine::Ref<engine::SceneObject> orderRewardStartPoint;
    // The row of buff indicators: each BuffScript right under it shows the buff it names, so
    // a buff with an indicator of its own is a scene object, not a field.
    engine::Ref<engine::SceneObject> buffIndicators;
    // A finished order's thanks on the panel and its "+N" at the counter ("Show" triggers).
    engine::Ref<engine::Animator> orderCompleteFx;
    engine::Ref<engine::Animator> stoneGainFx;
    engine::Ref<engine::Label> stoneGainText;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The HUD of the scene's game (on the object tagged "GameController"); null when none.
    static UiManager* of(engine::World& world);

    // Counter, bars and buff indicators, every frame, from what the HUD has heard of the round.
    void ApplyRealtimeUI();

    // --- what the controller shows (GameView)
    void SpeedUpBGM() override;
    void NormalizedBGM() override;
    void ResetCollectedResources() override { currentMagicStoneUI = 0; }

    // --- what the HUD follows of the round (its session's signals)
    // The counter rises to finalAmount as the order's stones fly in from its reward.
    void CollectResources(CollectableResource type, std::int32_t finalAmount);
    // An order paid this buff: it flies into its indicator and a banner names it.
    void ShowBuffReward(const ActiveBuff& reward);
    void ApplyOrderUI(const Order* order) override { panel.ApplyOrderUI(order); }
    void ApplyOtherUI(std::int32_t lives, const Rank* rank) override { panel.ApplyOtherUI(lives, rank); }
    void SetHealthUI(std::int32_t lives) override { panel.SetHealthUI(lives); }
    void FillRecipeSlot() override { panel.FillRecipeSlot(); }
    engine::Promise UnlockCandyNotif(const Candy& candy) override;
    // The indicator that shows this buff (the one whose buffType it is); null when none does.
    BuffScript* IndicatorFor(Buff::TYPE type) const;

    void SlowDownBGM();
    // Stones still on their way to the counter.
    std::int32_t stonesInFlight() const { return stonesFlying; }

    // --- pause
    void ShowPause();
    // The pause menu's ways out: a fresh game, or the main menu; the game left counts as over.
    void Restart();
    void QuitToMenu();

    // --- game over
    void ShowGameOver() override;
    // The game-over timeline has ended: from now on the screen takes taps.
    void OnGameOverAnimationDone();
    // A tap on the game-over panel's click catcher.
    void BlackScreenOnClick(engine::SceneObject& clickedGo) override;
    // The game-over card's "Play again": the same way out as a tap (advert included), into a
    // fresh game instead of the menu.
    void PlayAgain();
    // Shares a screenshot once the current frame has been drawn.
    void Share();
    // Marks the result on the game-over card as a new best (the shell decides when).
    void ShowNewBest() override;
    void updateGameOverOrderComplete(std::int32_t i);

    bool gameOverShown() const { return gameOver.isGameOverDoneShowing; }
    // What the round left when it ended, as it told the HUD (empty before the end).
    const RoundResult& roundResult() const { return result; }
    bool hurrying() const { return counters.hurrying(); }
    bool paused() const { return pauseScreen.isPaused; }
    bool interstitialStarted() const { return gameOver.isDoneInterestitialAds; }

  private:
    void follow(GameSession& round);
    void InterstitialAdCompletedHandler(const std::string& network, const std::string& placement);
    // Steps 4 to 6 of the refresh: the combo, time slow and guard indicators.
    void RefreshBuffIndicators(const ActiveBuffs& buffs);
    void endResume();
    void leaveGameOver();
    void subscribeAdverts();
    void unsubscribeAdverts();
    void flyStone(std::int32_t part, float delay);
    void landStone(std::int32_t part);

    // The round's clock and experience as last heard, the clock ticked along each frame.
    ClockFollower clock;
    std::int32_t exp = 0;
    RoundResult result;
    std::int32_t stonesFlying = 0;
    std::int32_t stoneTotal = 0;
    // The stones' scatter is decoration: its own generator keeps a seeded game's draws as they are.
    std::minstd_rand stoneScatter{0x5707e5u};
    MusicTempo tempo;
};


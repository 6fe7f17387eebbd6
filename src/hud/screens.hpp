#pragma once
// The overlay screens of the game scene, as plain parts of the HUD: the overlay and its black
// backdrop, the pause card and the game-over card with what it shows.
#include <cstdint>

#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/timeline.hpp"
#include "hud/hud_panels.hpp"

class RankIconSketchScript;

// The overlay canvas and the black backdrop the screens fade over.
class Overlay {
  public:
    engine::Ref<engine::FadePanel> canvasUI;
    engine::Ref<engine::FadePanel> blackUI;

    void ShowCanvasUI(bool b) { hud_panels::setPanel(canvasUI, b, b ? 1.0f : 0.0f); }
};

class PauseScreen {
  public:
    engine::Ref<engine::FadePanel> canvasUIPause;
    bool isPaused = false;
};

class GameOverScreen {
  public:
    engine::Ref<engine::FadePanel> canvasUIGameOver;
    engine::Ref<engine::Label> gameOverOrderComplete;
    engine::Ref<RankIconSketchScript> gameOverRankIcon;
    engine::Ref<engine::TimelinePlayer> gameoverDirector;
    // Why the game ended (time or a wrong ingredient), and what a tap does next.
    engine::Ref<engine::Label> gameOverReason;
    engine::Ref<engine::Label> gameOverHint;
    // The card's "new best" mark: hidden at game over, shown by ShowNewBest.
    engine::Ref<engine::SceneObject> gameOverNewBest;

    bool isGameOverStarted = false;
    bool isGameOverDoneShowing = false;
    bool isDoneInterestitialAds = false;
    // "Play again" was pressed: the way out leads into a fresh game, not the menu.
    bool playAgain = false;
    int advertSubscription = 0;
};

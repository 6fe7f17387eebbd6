#include "hud/ui_manager.hpp"

#include <fmt/format.h>

#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/game_manager.hpp"
#include "game/game_sounds.hpp"
#include "hud/rank_icon_sketch_script.hpp"

namespace {
void setPanel(const engine::Ref<engine::FadePanel>& panel, bool shown, float alpha) {
    if (!panel) return;
    panel->setOpacity(alpha);
    shown ? panel->show() : panel->hide();
}
}  // namespace

void UiManager::awake() {
    if (!gameManager) gameManager = object().get<GameManager>();
}

void UiManager::start() {
    ShowCanvasUI(false);
    setPanel(canvasUIPause, false, 0);
    setPanel(canvasUIGameOver, false, 0);
    isGameOverDoneShowing = false;
}

void UiManager::ApplyRealtimeUI() {
    if (magicStoneText) magicStoneText->setText(fmt::format("{0}", currentMagicStoneUI));
    if (!gameManager) return;
    if (orderRemainingText) {
        const std::size_t left = gameManager->listOrderIngredientsObj.size();
        orderRemainingText->setText(left > 0 ? fmt::format("{0} left", left) : "");
    }
    const float maxTimer = gameManager->maxTimer == 0.0f ? 1.0f : gameManager->maxTimer;
    if (timerUI) timerUI->setFill(gameManager->currentTimer / maxTimer);
    showHurry(gameManager->currentTimer / maxTimer);
    if (expbarUI) expbarUI->setFill(static_cast<float>(gameManager->currentExp / 100));
}

void UiManager::showHurry(float timeLeft) {
    const bool hurry = gameManager->currentOrder &&
                       gameManager->currentState != GameManager::GAMEOVER &&
                       timeLeft <= GameManager::kHurryShare;
    if (hurry == isHurrying) return;
    isHurrying = hurry;
    if (timerUI) {
        if (hurry) calmColor = timerUI->color;
        timerUI->color = hurry ? hurryColor : calmColor;
    }
    if (timerBarAnimator) timerBarAnimator->setTrigger(hurry ? "Hurry" : "Calm");
}

namespace {
MusicPlayer* music1() {
    return MusicMixer::getMusicPlayer(MusicMixer::MUSIC_1);
}
}  // namespace

// Tempo tweens are bound to the channel's host, so cancelling the host's tweens stops them.
void UiManager::tempoTween(float to, float duration) {
    MusicPlayer* music = music1();
    if (!music) return;
    engine::Ref<MusicPlayer> channel(music);
    world().tweens().value(&music->object(), 1.0f, to, duration, [channel](float v) {
        if (channel) channel->setPitch(v);
    });
}

void UiManager::SpeedUpBGM() {
    tempoTween(1.35f, 0.5f);
}
void UiManager::SlowDownBGM() {
    tempoTween(0.5f, 0.65f);
}

void UiManager::NormalizedBGM() {
    MusicPlayer* music = music1();
    if (!music) return;
    world().tweens().cancelAll(music->object());
    music->setPitch(1.0f);
}

void UiManager::CollectResources(CollectableResource type, std::int32_t finalAmount) {
    if (type != MAGIC_STONE) return;
    const std::int32_t gain = finalAmount - currentMagicStoneUI;
    currentMagicStoneUI = finalAmount;
    if (orderCompleteFx) orderCompleteFx->setTrigger("Show");
    if (gain <= 0) return;
    if (stoneGainText) stoneGainText->setText(fmt::format("+{0}", gain));
    if (stoneGainFx) stoneGainFx->setTrigger("Show");
}

void UiManager::ShowCanvasUI(bool b) {
    setPanel(canvasUI, b, b ? 1.0f : 0.0f);
}

namespace {
// The menu comes with the shell; until then a tap starts the next game.
bool hasMainMenu() {
    return engine::Resources::findFile("scenes/Main Menu", {".json"}).has_value();
}

void setLabel(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}
}  // namespace

void UiManager::ShowGameOver() {
    isGameOverStarted = true;
    setLabel(gameOverOrderComplete, "0 Order Complete");
    // The controller zeroes the timer when time ran out; a wrong ingredient leaves it running.
    const bool timeRanOut = gameManager && gameManager->currentTimer <= 0;
    setLabel(gameOverReason, timeRanOut ? "Time ran out!" : "Wrong ingredient!");
    setLabel(gameOverHint, hasMainMenu() ? "Tap to continue" : "Tap to play again");
    if (gameOverRankIcon) gameOverRankIcon->SetRank(nullptr);
    NormalizedBGM();
    if (MusicPlayer* music = music1()) music->stop(0.25f);
    game_sounds::playSfx(MusicData::SFX_SFX_GAMEOVER);
    if (blackUI) world().tweens().cancelAll(blackUI->object());
    setPanel(blackUI, true, 0);
    setPanel(canvasUIGameOver, true, 0);
    if (gameoverDirector) {
        gameoverDirector->setTime(0);
        gameoverDirector->play();
    }
    ShowCanvasUI(true);
    if (gameoverDirector) return;
    // Without its timeline the screen shows the result at once.
    setPanel(blackUI, true, 1);
    setPanel(canvasUIGameOver, true, 1);
    const int completed = gameManager ? gameManager->currentOrderComplete : 0;
    setLabel(gameOverOrderComplete, fmt::format("{0} Order Complete", completed));
    if (gameOverRankIcon && gameManager) gameOverRankIcon->SetRank(gameManager->currentRank);
    OnGameOverAnimationDone();
}

void UiManager::OnGameOverAnimationDone() {
    isGameOverDoneShowing = true;
}

// Until the pause screen's fades exist the pause starts and ends at once.
void UiManager::ShowPause() {
    // A finished game has nothing to pause.
    if (isGameOverStarted) return;
    isPaused = !isPaused;
    if (blackUI) world().tweens().cancelAll(blackUI->object());
    if (gameManager) gameManager->Pause(isPaused);
    setPanel(blackUI, isPaused, isPaused ? 1.0f : 0.0f);
    setPanel(canvasUIPause, isPaused, isPaused ? 1.0f : 0.0f);
    ShowCanvasUI(isPaused);
}

void UiManager::BlackScreenOnClick(engine::SceneObject& clickedGo) {
    if (!canvasUIGameOver || &clickedGo != &canvasUIGameOver->object()) return;
    if (!isGameOverDoneShowing) return;
    world().loadScene(hasMainMenu() ? "Main Menu" : "Game");
}

BREW_COMPONENT(UiManager, "UiManager") {
    type.field("gameManager", &UiManager::gameManager)
        .field("timerUI", &UiManager::timerUI)
        .field("expbarUI", &UiManager::expbarUI)
        .field("canvasUI", &UiManager::canvasUI)
        .field("canvasUIPause", &UiManager::canvasUIPause)
        .field("canvasUIGameOver", &UiManager::canvasUIGameOver)
        .field("blackUI", &UiManager::blackUI)
        .field("gameOverOrderComplete", &UiManager::gameOverOrderComplete)
        .field("gameOverRankIcon", &UiManager::gameOverRankIcon)
        .field("gameoverDirector", &UiManager::gameoverDirector)
        .field("gameOverReason", &UiManager::gameOverReason)
        .field("gameOverHint", &UiManager::gameOverHint)
        .field("magicStoneText", &UiManager::magicStoneText)
        .field("magicStoneIcon", &UiManager::magicStoneIcon)
        .field("orderRewardStartPoint", &UiManager::orderRewardStartPoint)
        .field("orderCompleteFx", &UiManager::orderCompleteFx)
        .field("stoneGainFx", &UiManager::stoneGainFx)
        .field("stoneGainText", &UiManager::stoneGainText)
        .field("orderRemainingText", &UiManager::orderRemainingText)
        .field("timerBarAnimator", &UiManager::timerBarAnimator)
        .field("hurryColor", &UiManager::hurryColor);
}

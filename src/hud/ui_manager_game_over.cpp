// The game-over screen: its timeline-driven show, the tap that leaves (perhaps after an
// advert), and the share control.
#include <fmt/format.h>

#include "audio/music_player.hpp"
#include "catalogue/rank.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/advertising.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/share.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/animator.hpp"
#include "game/game_manager.hpp"
#include "audio/game_sounds.hpp"
#include "hud/hud_panels.hpp"
#include "hud/rank_icon_sketch_script.hpp"
#include "hud/ui_manager.hpp"

using hud_panels::setLabel;
using hud_panels::setPanel;

namespace {
// The menu comes with the shell; until it exists a tap starts the next game.
bool hasMainMenu() {
    return engine::Resources::findFile("scenes/Main Menu", {".json"}).has_value();
}

// Share of taps on a ready advert that go straight to the menu.
constexpr int kSkipAdvertBelow = 26;
}  // namespace

void UiManager::ShowGameOver() {
    gameOver.isGameOverStarted = true;
    setLabel(gameOver.gameOverOrderComplete, "0 Order Complete");
    // The round has just told how it ended: the time ran out, or a wrong ingredient.
    setLabel(gameOver.gameOverReason, result.timeRanOut ? "Time ran out!" : "Wrong ingredient!");
    setLabel(gameOver.gameOverHint, hasMainMenu() ? "Tap to continue" : "Tap to play again");
    if (gameOver.gameOverNewBest) gameOver.gameOverNewBest->setActive(false);
    if (gameOver.gameOverRankIcon) gameOver.gameOverRankIcon->SetRank(nullptr);
    NormalizedBGM();
    if (MusicPlayer* music = hud_panels::music1(world())) music->stop(0.25f);
    game_sounds::playSfx(world(), MusicData::SFX_SFX_GAMEOVER);
    if (overlay.blackUI) world().tweens().cancelAll(overlay.blackUI->object());
    setPanel(overlay.blackUI, true, 0);
    setPanel(gameOver.canvasUIGameOver, true, 0);
    if (gameOver.gameoverDirector) {
        gameOver.gameoverDirector->setTime(0);
        gameOver.gameoverDirector->play();
    }
    overlay.ShowCanvasUI(true);
    // The menu's pictures are made while the card shows.
    if (hasMainMenu()) world().prepareScene("Main Menu");
    if (gameOver.gameoverDirector) return;
    // Without its timeline the screen shows the result at once.
    setPanel(overlay.blackUI, true, 1);
    setPanel(gameOver.canvasUIGameOver, true, 1);
    updateGameOverOrderComplete(result.ordersCompleted);
    if (gameOver.gameOverRankIcon) gameOver.gameOverRankIcon->SetRank(result.rank);
    OnGameOverAnimationDone();
}

void UiManager::OnGameOverAnimationDone() {
    gameOver.isGameOverDoneShowing = true;
}

void UiManager::ShowNewBest() {
    if (!gameOver.gameOverNewBest) return;
    gameOver.gameOverNewBest->setActive(true);
    if (auto* animator = gameOver.gameOverNewBest->get<engine::Animator>()) animator->setTrigger("In");
}

void UiManager::BlackScreenOnClick(engine::SceneObject& clickedGo) {
    if (!gameOver.canvasUIGameOver || &clickedGo != &gameOver.canvasUIGameOver->object()) return;
    if (!gameOver.isGameOverDoneShowing) return;
    engine::Advertising& ads = engine::advertising(world());
    const bool ready = ads.isInterstitialReady();
    const int r = engine::random::range(0, 100);
    engine::log::info("{0} {1} {2}", ready, r, gameOver.isDoneInterestitialAds);
    if (r < kSkipAdvertBelow || !ready || gameOver.isDoneInterestitialAds) return leaveGameOver();
    gameOver.isDoneInterestitialAds = true;
    ads.showInterstitial();
}

void UiManager::InterstitialAdCompletedHandler(const std::string&, const std::string&) {
    if (gameOver.isGameOverDoneShowing) leaveGameOver();
}

void UiManager::leaveGameOver() {
    world().loadScene(hasMainMenu() && !gameOver.playAgain ? "Main Menu" : "Game");
}

void UiManager::subscribeAdverts() {
    if (gameOver.advertSubscription) return;
    engine::Ref<UiManager> self(this);
    gameOver.advertSubscription = engine::advertising(world()).onInterstitialCompleted(
        [self](const std::string& network, const std::string& placement) {
            if (self) self->InterstitialAdCompletedHandler(network, placement);
        });
}

void UiManager::unsubscribeAdverts() {
    if (!gameOver.advertSubscription) return;
    engine::advertising(world()).unsubscribe(gameOver.advertSubscription);
    gameOver.advertSubscription = 0;
}

void UiManager::onEnable() {
    subscribeAdverts();
}
void UiManager::onDisable() {
    unsubscribeAdverts();
}
void UiManager::onDestroy() {
    unsubscribeAdverts();
}

// The picture is taken once the frame of the request has been drawn (see update).
void UiManager::Share() {
    share.Request(world().frameCount());
}

void UiManager::updateGameOverOrderComplete(std::int32_t i) {
    setLabel(gameOver.gameOverOrderComplete, fmt::format("{0} Order Complete", i));
}

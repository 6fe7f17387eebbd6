#include "hud/ui_manager.hpp"

#include <fmt/format.h>

#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/game_manager.hpp"
#include "game/game_sounds.hpp"
#include "hud/group_health_script.hpp"
#include "hud/hud_panels.hpp"
#include "hud/new_candy_card.hpp"
#include "hud/rank_icon_sketch_script.hpp"
#include "hud/rank_script.hpp"
#include "hud/reward_buff_script.hpp"

using hud_panels::setPanel;

UiManager* UiManager::of(engine::World& world) {
    engine::SceneObject* holder = world.findWithTag("GameController");
    return holder ? holder->get<UiManager>() : nullptr;
}

void UiManager::awake() {
    if (!gameManager) gameManager = object().get<GameManager>();
    if (gameManager) gameManager->attachView(*this, *this);
    if (object().activeInHierarchy()) subscribeAdverts();
}

void UiManager::start() {
    ShowCanvasUI(false);
    setPanel(canvasUIPause, false, 0);
    setPanel(canvasUIGameOver, false, 0);
    if (canvasUIGameOver)
        if (auto* catcher = canvasUIGameOver->object().get<::BlackScreenOnClick>())
            catcher->setCallback(this);
    isGameOverDoneShowing = false;
}

void UiManager::update(float) {
    // The frame of the request has been drawn by the time the next one updates.
    if (sharePending && world().frameCount() > shareRequestFrame) shareNow();
}

void UiManager::ApplyRealtimeUI() {
    if (magicStoneText) magicStoneText->setText(fmt::format("{0}", currentMagicStoneUI));
    if (!gameManager) return;
    if (orderRemainingText) {
        const std::size_t left = panel.boxesLeft();
        orderRemainingText->setText(left > 0 ? fmt::format("{0} left", left) : "");
    }
    const float maxTimer = gameManager->session().maxTimer == 0.0f ? 1.0f : gameManager->session().maxTimer;
    if (timerUI) timerUI->setFill(gameManager->session().currentTimer / maxTimer);
    showHurry(gameManager->session().currentTimer / maxTimer);
    // Experience is the percent of the way to the next rank, shown as a share of the bar.
    if (expbarUI) expbarUI->setFill(static_cast<float>(gameManager->session().currentExp) / 100.0f);
    RefreshBuffIndicators();
}

void UiManager::showHurry(float timeLeft) {
    const bool hurry = gameManager->session().currentOrder &&
                       gameManager->session().currentState != GameManager::GAMEOVER &&
                       timeLeft <= GameSession::kHurryShare;
    if (hurry == isHurrying) return;
    isHurrying = hurry;
    if (timerUI) {
        if (hurry) calmColor = timerUI->color;
        timerUI->color = hurry ? hurryColor : calmColor;
    }
    if (timerBarAnimator) timerBarAnimator->setTrigger(hurry ? "Hurry" : "Calm");
}

// Tempo tweens are bound to the channel's host, so cancelling the host's tweens stops them.
void UiManager::tempoTween(float to, float duration) {
    MusicPlayer* music = hud_panels::music1();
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
    MusicPlayer* music = hud_panels::music1();
    if (!music) return;
    world().tweens().cancelAll(music->object());
    music->setPitch(1.0f);
}

void UiManager::ShowCanvasUI(bool b) {
    setPanel(canvasUI, b, b ? 1.0f : 0.0f);
}

BREW_COMPONENT(UiManager, "UiManager") {
    type.field("gameManager", &UiManager::gameManager)
        .field("timerUI", &UiManager::timerUI)
        .field("expbarUI", &UiManager::expbarUI)
        .field("canvasUI", &UiManager::canvasUI)
        .field("canvasUIPause", &UiManager::canvasUIPause)
        .field("canvasUIGameOver", &UiManager::canvasUIGameOver)
        .field("blackUI", &UiManager::blackUI)
        .field("gameOverMagicStone", &UiManager::gameOverMagicStone)
        .field("gameOverOrderComplete", &UiManager::gameOverOrderComplete)
        .field("gameOverRank", &UiManager::gameOverRank)
        .field("gameOverMedal", &UiManager::gameOverMedal)
        .field("gameOverMagicStoneContainer", &UiManager::gameOverMagicStoneContainer)
        .field("gameOverRankIcon_old", &UiManager::gameOverRankIcon_old)
        .field("gameOverRankIcon", &UiManager::gameOverRankIcon)
        .field("gameoverDirector", &UiManager::gameoverDirector)
        .field("gameOverReason", &UiManager::gameOverReason)
        .field("gameOverHint", &UiManager::gameOverHint)
        .field("gameOverNewBest", &UiManager::gameOverNewBest)
        .field("shareLink", &UiManager::shareLink)
        .field("magicStoneText", &UiManager::magicStoneText)
        .field("magicStoneIcon", &UiManager::magicStoneIcon)
        .field("orderRewardStartPoint", &UiManager::orderRewardStartPoint)
        .field("orderCompleteFx", &UiManager::orderCompleteFx)
        .field("stoneGainFx", &UiManager::stoneGainFx)
        .field("stoneGainText", &UiManager::stoneGainText)
        .field("orderRemainingText", &UiManager::orderRemainingText)
        .field("buffComboUI", &UiManager::buffComboUI)
        .field("buffGuardUI", &UiManager::buffGuardUI)
        .field("buffTimeSlowUI", &UiManager::buffTimeSlowUI)
        .field("timerBarAnimator", &UiManager::timerBarAnimator)
        .field("hurryColor", &UiManager::hurryColor)
        .field("orderCharacterContainer", &UiManager::panel, &OrderPanel::orderCharacterContainer)
        .field("orderCandyContainer", &UiManager::panel, &OrderPanel::orderCandyContainer)
        .field("orderIngredientsContainerVector", &UiManager::panel,
               &OrderPanel::orderIngredientsContainerVector)
        .field("rankScript", &UiManager::panel, &OrderPanel::rankScript)
        .field("orderBuffRewardScript", &UiManager::panel, &OrderPanel::orderBuffRewardScript)
        .field("orderMagicStoneText", &UiManager::panel, &OrderPanel::orderMagicStoneText)
        .field("orderDescriptionText", &UiManager::panel, &OrderPanel::orderDescriptionText)
        .field("groupHealth", &UiManager::panel, &OrderPanel::groupHealth);
}

engine::Promise UiManager::UnlockCandyNotif(const Candy& candy) {
    return new_candy_card::show(world(), candy);
}

/*
 * Ties the HUD's parts to the running round. awake finds the game manager, attaches this object as
 * its view and subscribes to the round's signals; the handlers keep local copies of clock,
 * experience and result. Each update moves the clock copy on and redraws counters and buff
 * indicators from those copies, so drawing doesn't query the round itself. start puts the overlay,
 * pause and game-over panels away and hooks up the tap catcher.
 */
#include "hud/ui_manager.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "game/game_manager.hpp"
#include "audio/game_sounds.hpp"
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
    // A manager wired in the scene wins; otherwise the one on this same object is used. With
    // neither, no round is followed and ApplyRealtimeUI shows only the stones.
    if (!gameManager) gameManager = object().get<GameManager>();
    if (gameManager) {
        gameManager->attachView(*this, *this);
        follow(gameManager->session());
    }
    if (object().activeInHierarchy()) subscribeAdverts();
}

// The reward buff's fly-in and banner, and the stones' flight, come when the round says; the
// bars and indicators show the clock and experience it last told, refreshed each frame.
void UiManager::follow(GameSession& round) {
    engine::Ref<UiManager> self(this);
    // The copies are filled from the round before connecting, since the signals bring only what is
    // emitted from then on; without this the first frames would draw default values.
    clock.Reset(round.Clock());
    exp = round.currentExp;
    round.clockChanged.connect(self, [this](const OrderClock& c) { clock.Latch(c); });
    round.expChanged.connect(self, [this](std::int32_t e) { exp = e; });
    round.gameEnded.connect(self, [this](const RoundResult& r) { result = r; });
    round.buffApplied.connect(self, [this](const ActiveBuff& granted, const ActiveBuff&) { ShowBuffReward(granted); });
    // Only the last number is used: it goes to CollectResources as the amount the counter is to
    // end at, not as an amount to add.
    round.orderCompleted.connect(self, [this](const Order&, std::int32_t, std::int32_t stones) {
        CollectResources(MAGIC_STONE, stones);
    });
}

void UiManager::start() {
    overlay.ShowCanvasUI(false);
    setPanel(pauseScreen.canvasUIPause, false, 0);
    setPanel(gameOver.canvasUIGameOver, false, 0);
    // The catcher sits on the game-over panel's own object and reports taps to this HUD. The
    // leading :: is needed because inside UiManager the plain name BlackScreenOnClick finds the
    // method, which hides the class.
    if (gameOver.canvasUIGameOver)
        if (auto* catcher = gameOver.canvasUIGameOver->object().get<::BlackScreenOnClick>())
            catcher->setCallback(this);
    gameOver.isGameOverDoneShowing = false;
}

void UiManager::update(float dt) {
    // Right after the controller's frame, as its own refresh was: the clock has ticked.
    clock.Advance(dt);
    ApplyRealtimeUI();
    // The frame of the request has been drawn by the time the next one updates.
    share.Update(world(), world().frameCount());
}

void UiManager::ApplyRealtimeUI() {
    // Drawn from the HUD's own count rather than the round's, so the number can trail the round
    // while stones are still flying. It comes before the manager check, so it is refreshed even
    // without a game.
    counters.ShowStones(currentMagicStoneUI);
    if (!gameManager) return;
    counters.Refresh(clock.clock(), exp, panel.boxesLeft());
    // The buffs come from the same clock copy that the bars were just drawn from, so both show the
    // same moment.
    RefreshBuffIndicators(clock.clock().buffs);
}

void UiManager::SpeedUpBGM() {
    tempo.SpeedUp(world());
}
// Not part of the view interface: RefreshBuffIndicators calls it when the indicator of a
// music-slowing buff switches on, and NormalizedBGM when it switches off. All three tempo methods
// act on the one tempo object, so a later call follows on from the state an earlier one left.
void UiManager::SlowDownBGM() {
    tempo.SlowDown(world());
}
void UiManager::NormalizedBGM() {
    tempo.Normalize(world());
}

// Entries with two member pointers reach through the HUD into one of its parts, so a field can
// move to another part while its key stays the same. The strings are the names the fields are
// registered under; changing one cuts off data stored under the old name.
BREW_COMPONENT(UiManager, "UiManager") {
    type.field("gameManager", &UiManager::gameManager)
        .field("timerUI", &UiManager::counters, &HudCounters::timerUI)
        .field("expbarUI", &UiManager::counters, &HudCounters::expbarUI)
        .field("canvasUI", &UiManager::overlay, &Overlay::canvasUI)
        .field("canvasUIPause", &UiManager::pauseScreen, &PauseScreen::canvasUIPause)
        .field("canvasUIGameOver", &UiManager::gameOver, &GameOverScreen::canvasUIGameOver)
        .field("blackUI", &UiManager::overlay, &Overlay::blackUI)
        .field("gameOverOrderComplete", &UiManager::gameOver, &GameOverScreen::gameOverOrderComplete)
        .field("gameOverRankIcon", &UiManager::gameOver, &GameOverScreen::gameOverRankIcon)
        .field("gameoverDirector", &UiManager::gameOver, &GameOverScreen::gameoverDirector)
        .field("gameOverReason", &UiManager::gameOver, &GameOverScreen::gameOverReason)
        .field("gameOverHint", &UiManager::gameOver, &GameOverScreen::gameOverHint)
        .field("gameOverNewBest", &UiManager::gameOver, &GameOverScreen::gameOverNewBest)
        .field("shareLink", &UiManager::share, &ShareControl::shareLink)
        .field("magicStoneText", &UiManager::counters, &HudCounters::magicStoneText)
        .field("magicStoneIcon", &UiManager::magicStoneIcon)
        .field("orderRewardStartPoint", &UiManager::orderRewardStartPoint)
        .field("orderCompleteFx", &UiManager::orderCompleteFx)
        .field("stoneGainFx", &UiManager::stoneGainFx)
        .field("stoneGainText", &UiManager::stoneGainText)
        .field("orderRemainingText", &UiManager::counters, &HudCounters::orderRemainingText)
        .field("buffIndicators", &UiManager::buffIndicators)
        .field("timerBarAnimator", &UiManager::counters, &HudCounters::timerBarAnimator)
        .field("hurryColor", &UiManager::counters, &HudCounters::hurryColor)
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

// The card's promise is handed straight back, so waiting for it is up to the caller.
engine::Promise UiManager::UnlockCandyNotif(const Candy& candy) {
    return new_candy_card::show(world(), candy);
}

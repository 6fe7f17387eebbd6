#include "game/game_manager.hpp"

#include <algorithm>

#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "catalogue/pool_object_util.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/advertising.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/camera.hpp"
#include "game/game_object_collections.hpp"
#include "game/game_sounds.hpp"
#include "hud/group_health_script.hpp"
#include "hud/ui_manager.hpp"
#include "shell/first_run_hint.hpp"
#include "shell/game_result.hpp"
#include "shell/save_load.hpp"

engine::Ref<GameManager> GameManager::instance;

GameManager* GameManager::getInstance() {
    GameManager* gm = instance.get();
    if (!gm) engine::log::warn("Instance NULL !");
    return gm;
}

void GameManager::awake() {
    engine::advertising().showBanner(engine::BannerEdge::Top);
    engine::advertising().loadInterstitial();
    FileResult loaded = SaveLoad::Load();
    // A save folder we cannot use costs the progress record, never the game.
    if (!loaded.ok()) engine::log::error("Player progress not loaded: {0}", loaded.message());
    MusicPlayer* music1 = MusicMixer::getMusicPlayer(MusicMixer::MUSIC_1);
    MusicPlayer* music2 = MusicMixer::getMusicPlayer(MusicMixer::MUSIC_2);
    if (music1) music1->setVolume(0.9f, 0);
    if (music2) music2->setVolume(0.9f, 0);
    if (music1) music1->play(MusicData::RESOURCE_BGM_GAMEPLAY, 0.25f, 0.25f);
    // Our save-file writer has no serialiser mode to switch, so no environment setting here.
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        world().destroy(&object());
    }
    currentState = PREPARE;
    if (!camera2D)
        if (auto* cam = world().findWithTag("MainCamera")) camera2D = cam->get<engine::Camera>();
    if (!collections)
        if (auto* holder = world().findWithTag("GameController"))
            collections = holder->get<GameObjectCollections>();
    if (!uiManager) uiManager = object().get<UiManager>();
}

void GameManager::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void GameManager::start() {
    if (MusicPlayer* music1 = MusicMixer::getMusicPlayer(MusicMixer::MUSIC_1))
        music1->play(MusicData::RESOURCE_BGM_GAMEPLAY, 0, 0.25f);
    currentState = PREPARE;
    SetHP(1);
    currentOrder.reset();
    currentOrderComplete = 0;
    currentMagicStone = 0;
    currentExp = 0;
    if (uiManager) uiManager->currentMagicStoneUI = 0;
    ingredientsCooldown = 0;
    ingredientsSpawnEvery = 0.3f;
    ingredientsSpawnGapX = 50;
    listUnlockedCandy.clear();
    listUnlockedIngredients.clear();
    activeBuffs.Clear();
    ApplyUI();
    RunNextOrderSequence(Ending::GameStart);
}

// ------------------------------------------------------------------ the order sequence

void GameManager::SetSequenceState(STATE s) {
    if (currentState == PAUSE) {
        beforeStatePause = s;
        return;
    }
    currentState = s;
}

void GameManager::RunNextOrderSequence(Ending ending) {
    engine::Ref<GameManager> self(this);
    ++sequencesRunning_;
    BeforeNewOrder()
        .then([self] { return self ? self->NewOrder() : engine::Promise(); })
        // A first game waits on its hint: the first order's time starts once it is read.
        .then([self, ending] {
            return self && ending == Ending::GameStart ? first_run_hint::showIfDue() : engine::Promise::resolved();
        })
        .then([self, ending] {
            if (!self) return;
            --self->sequencesRunning_;
            if (ending == Ending::GameStart) {
                self->currentRank = &Rank::Get(Rank::F);
                self->ApplyUI();
            } else {
                self->CalculateRank();
            }
            self->SetSequenceState(PLAY);
            self->currentTimer = self->currentOrder->timer;
        });
}

engine::Promise GameManager::BeforeNewOrder() {
    engine::Promise a;
    const Candy* candy = nullptr;
    if (levelManager) {
        candy = levelManager->ResearchNewCandy(currentOrderComplete);
        levelManager->Setup(currentOrderComplete);
        levelManager->Calculate(currentOrderComplete);
    }
    if (UnlockCandy(candy)) {
        UnlockCandyNotif(candy).then([a] { a.resolve(); });
    } else {
        a.resolve();
    }
    return a;
}

engine::Promise GameManager::NewOrder() {
    engine::Promise c;
    engine::log::info("New Order");
    game_sounds::playSfx(MusicData::SFX_NEW_QUEST_ORDER);
    SetSequenceState(INCOMING_QUEST);
    if (levelManager) {
        currentOrder = std::make_unique<Order>(Order::Generate(*levelManager));
    } else {
        LevelManager fallback;
        currentOrder = std::make_unique<Order>(Order::Generate(fallback));
    }
    currentTimer = maxTimer = currentOrder->timer;
    engine::log::info("New Order >> Done >> Otw Resolve");
    engine::Ref<GameManager> self(this);
    world().tweens().wait(0.5f, &object()).setOnComplete([self, c] {
        if (!self) return;
        self->ApplyUI();
        c.resolve();
    });
    return c;
}

// ------------------------------------------------------------------ every frame

void GameManager::update(float dt) {
    if (currentState == PLAY) {
        DoCounterTimer(dt);
        if (currentTimer / maxTimer <= kHurryShare && !isAlreadySpeedUpBGM) {
            isAlreadySpeedUpBGM = true;
            if (uiManager) uiManager->SpeedUpBGM();
        }
        CheckTimer();
    }
    SpawnCadence(dt);
    if (uiManager) uiManager->ApplyRealtimeUI();
}

void GameManager::CheckTimer() {
    if (currentTimer <= 0) {
        if (currentChance < 1) {
            currentTimer = 0;
            GameOver();
            return;
        }
        DecreaseHP();
        currentTimer = maxTimer;
        if (currentChance <= 0) {
            currentTimer = 0;
            GameOver();
        }
        return;
    }
    if (currentChance <= 0) {
        currentTimer = 0;
        GameOver();
    }
}

void GameManager::DoCounterTimer(float dt) {
    // A slowed clock runs at a third; written as a division, as the logs were made with it.
    currentTimer -= activeBuffs.SpendClock(dt) ? dt / 3 : dt;
}

// ------------------------------------------------------------------ lives and states

void GameManager::SetHP(int c) {
    currentChance = c;
    if (groupHealth) groupHealth->SetHealthUI(c);
}

void GameManager::DecreaseHP() {
    game_sounds::play("Example Alerts", "Cartoon Blooper");
    if (activeBuffs.AbsorbHit()) return;
    SetHP(currentChance - 1);
}

void GameManager::GameOver() {
    // Saved at the end of every game (once), so the screen can mark a new best.
    const bool first = currentState != GAMEOVER;
    const bool newBest = first && game_result::record(currentOrderComplete, currentMagicStone).newBest;
    currentState = GAMEOVER;
    if (!uiManager) return;
    uiManager->ShowGameOver();
    if (newBest) uiManager->ShowNewBest();
}

void GameManager::Pause(bool b) {
    if (b) {
        if (currentState != PAUSE) beforeStatePause = currentState;
        currentState = PAUSE;
        return;
    }
    currentState = beforeStatePause;
}

void GameManager::StartGame() {
    currentState = PLAY;
    if (currentOrder) currentTimer = currentOrder->timer;
}

void GameManager::CleanOrder() {
    lastOrderComplete = std::move(currentOrder);
    ApplyOrderUI();
}

namespace {
// The completed orders from which each rank is held, lowest first.
struct RankStart {
    Rank::TYPE rank;
    std::int32_t from;
};
constexpr RankStart kRankStarts[] = {{Rank::F, 0},  {Rank::E, 2},  {Rank::D, 10}, {Rank::C, 20},
                                     {Rank::B, 35}, {Rank::A, 55}, {Rank::S, 90}};
constexpr std::size_t kRanks = sizeof(kRankStarts) / sizeof(kRankStarts[0]);

std::size_t rankIndex(std::int32_t n) {
    std::size_t i = 0;
    while (i + 1 < kRanks && n >= kRankStarts[i + 1].from) ++i;
    return i;
}
}  // namespace

Rank::TYPE GameManager::RankFor(std::int32_t n) {
    return kRankStarts[rankIndex(n)].rank;
}

std::int32_t GameManager::ExpFor(std::int32_t n) {
    const std::size_t i = rankIndex(n);
    if (i + 1 == kRanks) return 100;
    const std::int32_t from = kRankStarts[i].from, to = kRankStarts[i + 1].from;
    return std::max(0, n - from) * 100 / (to - from);
}

void GameManager::CalculateRank() {
    currentRank = &Rank::Get(RankFor(currentOrderComplete));
    currentExp = ExpFor(currentOrderComplete);
    ApplyOtherUI();
}

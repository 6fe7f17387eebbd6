/*
 * Runs one game from first order to game over, keeping the rules' state in the session and passing
 * what the player sees to an attached view. awake() wires the belt and start() begins the session,
 * then launches a promise chain that unlocks, generates and finally starts an order. While the
 * state is PLAY, each frame runs the clock down and turns an empty one into a lost life or the
 * end. The result is kept once, whether the game finishes or the app closes first.
 */
#include "game/game_manager.hpp"

#include <algorithm>

#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "conveyor/belt.hpp"
#include "catalogue/pool_object_util.hpp"
#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/advertising.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/game_object_collections.hpp"
#include "game/game_start_welcome.hpp"
#include "audio/game_sounds.hpp"
#include "progress/game_result.hpp"
#include "progress/save_load.hpp"

engine::Ref<GameManager> GameManager::instance;

// Returns null after a warning when no manager is alive, so callers must check.
GameManager* GameManager::getInstance() {
    GameManager* gm = instance.get();
    if (!gm) engine::log::warn("Instance NULL !");
    return gm;
}

void GameManager::awake() {
    engine::advertising(world()).showBanner(engine::BannerEdge::Top);
    engine::advertising(world()).loadInterstitial();
    FileResult loaded = SaveLoad::Load();
    // A save folder we cannot use costs the progress record, never the game.
    if (!loaded.ok()) engine::log::error("Player progress not loaded: {0}", loaded.message());
    MusicPlayer* music1 = MusicMixer::getMusicPlayer(world(), MusicMixer::MUSIC_1);
    MusicPlayer* music2 = MusicMixer::getMusicPlayer(world(), MusicMixer::MUSIC_2);
    if (music1) music1->setVolume(0.9f, 0);
    if (music2) music2->setVolume(0.9f, 0);
    if (music1) music1->play(MusicData::RESOURCE_BGM_GAMEPLAY, 0.25f, 0.25f);
    // Our save-file writer has no serialiser mode to switch, so no environment setting here.
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        world().destroy(&object());
    }
    // The belt's accepting test wants PLAY, so nothing can be taken during setup.
    session_.SetState(PREPARE);
    if (!collections)
        if (auto* holder = world().findWithTag("GameController"))
            collections = holder->get<GameObjectCollections>();
    if (!belt) belt = object().get<Belt>();
    if (belt) takeFrom(*belt);
}

// The belt's items are taken in play only, and judged here; it shows views what rides on it.
void GameManager::takeFrom(Belt& b) {
    // The callbacks hold a Ref and test it, so a belt that outlives the manager gets false instead
    // of a dangling pointer.
    engine::Ref<GameManager> self(this);
    b.accepting = [self] { return self && self->session_.currentState == PLAY; };
    b.judge = [self](Ingredient::TYPE type) { return self && self->PutIngredient(type); };
    b.riders = spawner.groupIngredientsMover;
    b.takeZone = ingredientSelectorTrigger;
}

void GameManager::attachView(engine::Component& owner, GameView& view) {
    viewOwner_ = &owner;
    view_ = &view;
}

GameView& GameManager::view() {
    // view_ is a plain pointer, used only while viewOwner_ still holds. Before attachView() calls
    // go to noView_, so callers never test for a view.
    if (viewOwner_) return *view_;
    return noView_;
}

void GameManager::onDestroy() {
    // A duplicate being destroyed must not clear the reference to the manager in use.
    if (instance.get() == this) instance.reset();
}

void GameManager::start() {
    if (MusicPlayer* music1 = MusicMixer::getMusicPlayer(world(), MusicMixer::MUSIC_1))
        music1->play(MusicData::RESOURCE_BGM_GAMEPLAY, 0, 0.25f);
    session_.Begin();
    SetHP(1);
    view().ResetCollectedResources();
    spawner.Reset();
    ApplyUI();
    RunNextOrderSequence(Ending::GameStart);
}

// ------------------------------------------------------------------ the order sequence

void GameManager::SetSequenceState(STATE s) {
    session_.SetSequenceState(s);
}

void GameManager::RunNextOrderSequence(Ending ending) {
    engine::Ref<GameManager> self(this);
    // Counts chains still under way; the last step takes it down again just before the order
    // starts.
    ++sequencesRunning_;
    BeforeNewOrder()
        .then([self] { return self ? self->NewOrder() : engine::Promise(); })
        // A first game waits on its welcome: the first order's time starts once it is closed.
        .then([self, ending] {
            if (!self || ending != Ending::GameStart) return engine::Promise::resolved();
            const auto* welcome = self->world().services().find<GameStartWelcome>();
            return welcome ? welcome->offer(*self) : engine::Promise::resolved();
        })
        .then([self, ending] {
            if (!self) return;
            --self->sequencesRunning_;
            if (ending == Ending::GameStart) {
                // At the start no order is complete, so the rank for 0 is set directly; later
                // orders go through CalculateRank().
                self->session_.SetRank(&Rank::Get(GameSession::RankFor(0)));
                self->ApplyUI();
            } else {
                self->CalculateRank();
            }
            // Comes last, so unlock cards, the welcome and the pause before a new order cost the
            // player no time.
            self->session_.StartOrder();
        });
}

engine::Promise GameManager::BeforeNewOrder() {
    engine::Promise a;
    const Candy* candy = nullptr;
    const std::int32_t completed = session_.currentOrderComplete;
    if (levelManager) {
        // The new candy is looked up before Setup() and Calculate() move the level on to the same
        // completed count. Without a level manager it stays null.
        candy = levelManager->ResearchNewCandy(completed);
        levelManager->Setup(completed);
        levelManager->Calculate(completed);
    }
    if (UnlockCandy(candy)) {
        // Paused in the wait before it, the card would open over the pause card.
        engine::Ref<GameManager> self(this);
        WhenNotPaused().then([self, candy, a] {
            if (self) self->UnlockCandyNotif(candy).then([a] { a.resolve(); });
        });
    } else {
        a.resolve();
    }
    return a;
}

engine::Promise GameManager::NewOrder() {
    engine::Promise c;
    engine::log::info("New Order");
    game_sounds::playSfx(world(), MusicData::SFX_NEW_QUEST_ORDER);
    SetSequenceState(INCOMING_QUEST);
    if (levelManager) {
        session_.SetOrder(std::make_unique<Order>(Order::Generate(*levelManager)));
    } else {
        LevelManager fallback;
        session_.SetOrder(std::make_unique<Order>(Order::Generate(fallback)));
    }
    engine::log::info("New Order >> Done >> Otw Resolve");
    engine::Ref<GameManager> self(this);
    // The order already exists in the session, but the UI shows it half a second later, and only
    // then does the chain go on.
    world().tweens().wait(0.5f, &object()).setOnComplete([self, c] {
        if (!self) return;
        self->ApplyUI();
        c.resolve();
    });
    return c;
}

// ------------------------------------------------------------------ every frame

void GameManager::update(float dt) {
    if (session_.currentState == PLAY) {
        DoCounterTimer(dt);
        // Asked before CheckTimer(), which may refill or empty the clock in this same frame.
        if (session_.HurryDue()) view().SpeedUpBGM();
        CheckTimer();
    }
    // Called in every state, paused or over included; the session goes along so the spawner can
    // read it.
    SpawnCadence(dt);
}

void GameManager::CheckTimer() {
    GameSession& s = session_;
    // Time has run out, which costs a hit. If the hit leaves 1 life, the refilled clock runs on;
    // if it leaves 0, the clock is emptied again and the game ends in this same call.
    if (s.currentTimer <= 0) {
        if (s.currentChance < 1) {
            s.EmptyClock();
            GameOver();
            return;
        }
        DecreaseHP();
        s.RefillClock();
        if (s.currentChance <= 0) {
            s.EmptyClock();
            GameOver();
        }
        return;
    }
    // Lives can also be gone while time is left, and then the game ends without waiting for the
    // clock.
    if (s.currentChance <= 0) {
        s.EmptyClock();
        GameOver();
    }
}

void GameManager::DoCounterTimer(float dt) {
    session_.DoCounterTimer(dt);
}

// ------------------------------------------------------------------ lives and states

void GameManager::SetHP(int c) {
    session_.SetHP(c);
    view().SetHealthUI(c);
}

void GameManager::DecreaseHP() {
    game_sounds::play(world(), "Example Alerts", "Cartoon Blooper");
    // A life lost shows on the pips; an absorbed hit changes none.
    if (!session_.TakeHit()) SetHP(session_.currentChance);
}

void GameManager::GameOver() {
    // Saved at the end of every game (once), so the screen can mark a new best.
    const bool first = session_.currentState != GAMEOVER && !resultKept;
    resultKept = true;
    const bool newBest =
        first && game_result::record(world(), session_.currentOrderComplete, session_.currentMagicStone).newBest;
    session_.EndGame();
    view().ShowGameOver();
    if (newBest) view().ShowNewBest();
}

void GameManager::KeepUnfinishedGame() {
    // Does nothing after GameOver(), so a finished game isn't stored again as unfinished when the
    // app closes.
    if (resultKept) return;
    resultKept = true;
    game_result::keepUnfinished(world(), session_.currentOrderComplete, session_.currentMagicStone);
}

namespace {
// Closing the window, quitting, a signal or the end of a timed run all end here.
[[maybe_unused]] const bool keepsUnfinishedGames = [] {
    // The callback captures no manager but looks one up when the app ends, so a scene without one
    // is simply passed over.
    engine::App::addEnding([](engine::World& world) {
        engine::SceneObject* holder = world.findWithTag("GameController");
        if (GameManager* gm = holder ? holder->get<GameManager>() : nullptr) gm->KeepUnfinishedGame();
    });
    return true;
}();
}  // namespace

engine::Promise GameManager::WhenNotPaused() {
    if (session_.currentState != PAUSE) return engine::Promise::resolved();
    // The caller's promise shares its state with the stored one, so resolving the stored one in
    // Pause(false) wakes the caller.
    resumeWaiters_.emplace_back();
    return resumeWaiters_.back();
}

void GameManager::Pause(bool b) {
    session_.Pause(b);
    if (b) return;
    // Moved out before resolving, because a continuation may call WhenNotPaused() and add to the
    // list while this loop walks it.
    auto waiting = std::move(resumeWaiters_);
    resumeWaiters_.clear();
    for (auto& w : waiting) w.resolve();
}

void GameManager::SetTimerScale(float scale) { session_.SetTimerScale(scale); }

void GameManager::CleanOrder() {
    session_.CleanOrder();
    ApplyOrderUI();
}

void GameManager::CalculateRank() {
    session_.CalculateRank();
    ApplyOtherUI();
}

// ------------------------------------------------------------------ the conveyor

Spawner::Site GameManager::spawnSite() const {
    // Built afresh for each call, so it follows the current belt and collections; without
    // collections the box is null.
    return {collections ? collections->IngredientMoverBox : nullptr, belt};
}

void GameManager::SpawnCadence(float dt) {
    spawner.SpawnCadence(dt, session_, spawnSite());
}

void GameManager::SpawnIngredient() {
    // Spawns directly, without going through the cadence, but with the same session and site.
    spawner.SpawnIngredient(session_, spawnSite());
}

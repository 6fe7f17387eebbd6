#pragma once
// The controller of one game: states, the order sequence, timer and lives, delivery,
// buffs, unlocks, the order panel and the conveyor's spawner.
#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/buff.hpp"
#include "catalogue/candy.hpp"
#include "catalogue/ingredient.hpp"
#include "catalogue/rank.hpp"
#include "engine/async/promise.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/game_view.hpp"
#include "game/spawner.hpp"
#include "orders/active_buff.hpp"
#include "orders/level_manager.hpp"
#include "orders/order.hpp"
#include "session/game_session.hpp"

namespace engine {
class Animator;
}  // namespace engine

class Belt;
class GameObjectCollections;
class IngredientSelectorTrigger;

class GameManager : public engine::Component {
  public:
    // The round's states live in its model; the controller answers to the same names.
    using STATE = GameSession::STATE;
    static constexpr STATE PREPARE = GameSession::PREPARE, INCOMING_QUEST = GameSession::INCOMING_QUEST,
                           PLAY = GameSession::PLAY, REWARDING_QUEST = GameSession::REWARDING_QUEST,
                           PAUSE = GameSession::PAUSE, GAMEOVER = GameSession::GAMEOVER;

    static engine::Ref<GameManager> instance;

    Spawner spawner;
    // The conveyor: the cauldron it feeds and the layer taken items fly in.
    engine::Ref<Belt> belt;
    // The game's gains went into the player's progress (at game over, or as the program ended).
    bool resultKept = false;
    engine::Ref<GameObjectCollections> collections;
    engine::Ref<IngredientSelectorTrigger> ingredientSelectorTrigger;
    engine::Ref<engine::SceneObject> groupGotBuffContainer;
    engine::Ref<engine::SceneObject> gotBuffAnimationSamplePosition;
    engine::Ref<LevelManager> levelManager;

    // The one controller of the scene; null (and a log line) when there is none.
    static GameManager* getInstance();

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // --- state machine, timer and lives
    void SetHP(int c);
    void DecreaseHP();
    void GameOver();
    // The program ends during this game: what it earned is kept as a game over would.
    void KeepUnfinishedGame();
    void Pause(bool b);
    // The assists the game is played with: order times are multiplied by this from the
    // next order on (1 in an ordinary game).
    void SetTimerScale(float scale);
    // Resolved at once, or when the running pause ends.
    engine::Promise WhenNotPaused();
    engine::Promise BeforeNewOrder();
    engine::Promise NewOrder();
    void CalculateRank();

    // --- delivery
    bool PutIngredient(Ingredient::TYPE selectedIngredient);
    void TakeIngredientOnSelector();
    void OrderComplete();
    // The first game's guided order: the current order loses its clock and a wrong
    // ingredient costs nothing until it is done; a recipe, when given, replaces its own
    // (only ingredients already on the belt; else the order keeps its own).
    void GuideOrder(const std::vector<Ingredient::TYPE>& recipe);

    // --- buffs
    void ApplyBuff(const ActiveBuff* aBuff);

    // --- unlocking
    bool UnlockCandy(const Candy* candy);
    void UnlockIngredient(const Ingredient& ingredient);
    engine::Promise UnlockCandyNotif(const Candy* candy);

    // --- conveyor
    void SpawnIngredient();

    // How many next-order sequences are under way (0 or 1).
    int sequencesRunning() const { return sequencesRunning_; }

    // The round this controller plays: its rules, its state and its signals.
    GameSession& session() { return session_; }
    const GameSession& session() const { return session_; }

    // Items of this belt are judged by this controller.
    void takeFrom(Belt& belt);

    // What shows the round: the owner's view until the owner goes, then nothing.
    void attachView(engine::Component& owner, GameView& view);
    GameView& view();

  private:
    friend struct GameManagerTestAccess;
    enum class Ending { GameStart, AfterCompletion };
    void RunNextOrderSequence(Ending ending);
    // A state set by the order sequence: a pause in force keeps it for when it ends.
    void SetSequenceState(STATE s);
    void DoCounterTimer(float dt);
    void CheckTimer();
    void SpawnCadence(float dt);
    Spawner::Site spawnSite() const;
    void CleanOrder();
    void ApplyUI();
    void ApplyOrderUI();
    void ApplyOtherUI();

    GameSession session_;
    int sequencesRunning_ = 0;
    engine::Ref<engine::Component> viewOwner_;
    GameView* view_ = nullptr;
    NullGameView noView_;
    // Steps held back until the pause ends (the "New Item" card).
    std::vector<engine::Promise> resumeWaiters_;
};

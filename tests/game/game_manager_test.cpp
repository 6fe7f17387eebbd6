// The controller's rules on their own: timer and buffs, lives, states, rank, delivery,
// completion and unlocking, on a controller outside any scene.
#include "game/game_manager.hpp"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "conveyor/ingredient_selector_trigger.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "audio/game_sounds.hpp"
#include "game_scene.hpp"
#include "hud/ui_manager.hpp"

namespace {

using I = Ingredient;

// Puts a controller, a belt and a HUD on one object in an otherwise empty world, so a test can set
// the session by hand and check a single rule without scene loading or popups. Tests start a round
// through play(), add buffs through buff(), then call the controller directly or hand it a time
// step. Sounds are not heard but collected in order as "database/name", which lets a test check
// both which ones played and their sequence. The fixture's controller is also the global instance.
class Controller : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneObject& obj = h.world->create("Game Controller");
        obj.tag = "GameController";
        obj.add<Belt>();
        gm = &obj.add<GameManager>();
        ui = &obj.add<UiManager>();
        game_sounds::setListener(*h.world, [this](std::string_view db, std::string_view name) {
            sounds.push_back(std::string(db) + "/" + std::string(name));
        });
    }

    // Installs an order directly, skipping the incoming-order sequence and its waits. The candy
    // and character are fixed and need not match the recipe, since deliveries are judged against
    // the ingredients list. Current and maximum time are set together because music speed and
    // refills depend on both, and the state must be PLAY or update() leaves the clock alone.
    void play(std::vector<I::TYPE> recipe, float timer = 10) {
        gm->session().currentOrder = std::make_unique<Order>();
        gm->session().currentOrder->candy = &Candy::DATA[Candy::PEANUT_BUTTER];
        gm->session().currentOrder->character = &Character::DATA[Character::JACK];
        gm->session().currentOrder->ingredients = std::move(recipe);
        gm->session().currentOrder->timer = timer;
        gm->session().currentTimer = gm->session().maxTimer = timer;
        gm->session().currentState = GameManager::PLAY;
    }
    // Returns the record held by the session, looked up again after Apply, not the local b, which
    // dies with this call. The dereference relies on Apply having stored a record of that type,
    // even one with a stack of 0.
    ActiveBuff& buff(Buff::TYPE t, int stack, float stackTime) {
        ActiveBuff b(t);
        b.stack = stack;
        b.stackTime = stackTime;
        gm->session().activeBuffs.Apply(b);
        return *gm->session().activeBuffs.Find(t);
    }

    // Declared before the harness, so the throwaway folder is in place before the world is built
    // and is released after the world has gone.
    gametest::TempDataFolder data;
    testing_support::Harness h;
    GameManager* gm = nullptr;
    UiManager* ui = nullptr;
    std::vector<std::string> sounds;
};

// The HUD is added after the controller in SetUp, so the view check also shows that the controller
// picks up a HUD that did not exist when it was created.
TEST_F(Controller, CreationValues) {
    EXPECT_EQ(gm->session().currentState, GameManager::PREPARE);
    EXPECT_EQ(gm->session().currentChance, 1);
    EXPECT_FLOAT_EQ(gm->session().maxTimer, 1);
    EXPECT_TRUE(gm->spawner.isIngredientSpawnUsingGap);
    EXPECT_FLOAT_EQ(gm->spawner.ingredientsSpawnEvery, 0.3f);
    EXPECT_FLOAT_EQ(gm->spawner.ingredientsSpawnGapX, 50);
    EXPECT_EQ(gm->session().currentRank, nullptr);
    EXPECT_EQ(&gm->view(), static_cast<GameView*>(ui));
    EXPECT_EQ(GameManager::getInstance(), gm);
}

// The refusal happens as the component is added: the second object is already marked for
// destruction with no frame stepped, and the instance still points at the first controller.
TEST_F(Controller, ASecondControllerRemovesItselfAndTheFirstStays) {
    engine::SceneObject& other = h.world->create("Second");
    other.add<GameManager>();
    EXPECT_TRUE(other.destroyed());
    EXPECT_EQ(GameManager::getInstance(), gm);
}

// A plain TEST, because the Controller fixture would itself create the instance whose absence is
// checked here.
TEST(ControllerInstance, NoneIsLogged) {
    testing_support::Harness h;
    EXPECT_EQ(GameManager::getInstance(), nullptr);
    EXPECT_TRUE(h.logged("Instance NULL !"));
}

// A scene without a HUD: nothing shows the game, and it still runs from its first order
// to its end (the unlock card it cannot show is taken as closed).
TEST(ControllerWithoutHud, BringsInAnOrderAndEndsTheGame) {
    gametest::TempDataFolder data;
    testing_support::Harness h;
    gametest::returningPlayer();
    engine::SceneObject& obj = h.world->create("Game Controller");
    auto& level = obj.add<LevelManager>();
    GameManager& gm = obj.add<GameManager>();
    gm.levelManager = &level;
    // Sixty frames are about one second, enough for the half second an incoming order takes before
    // play begins.
    h.step(60);
    ASSERT_EQ(gm.session().currentState, GameManager::PLAY);
    EXPECT_EQ(gm.session().listUnlockedCandy.size(), 1u);
    const Ingredient::TYPE next = gm.session().currentOrder->ingredients.front();
    // Picks an ingredient that cannot be the next one: SUGAR when SALT is due, otherwise SALT.
    // With a single life and no guard, one mistake ends the game.
    gm.PutIngredient(next == I::SALT ? I::SUGAR : I::SALT);
    EXPECT_EQ(gm.session().currentState, GameManager::GAMEOVER);
}

TEST_F(Controller, BuffsSlowTheTimerToAThirdAndSpendTheirOwnTime) {
    // A comboStack of -1 means the combo buff is absent, while 0 means it is present with nothing
    // left in its stack. The two cases take different paths through the checks below.
    struct Case {
        const char* name;
        bool slow;
        int comboStack;
        float comboTime;
        float timerDrop;
        float slowLeft, comboLeft;
    };
    const float dt = 0.1f;
    // With a step of 0.1 a slowed clock loses 0.033, while the buff that slows it loses the full
    // 0.1, going from 2 to 1.9. Both buffs together still give a third, not a ninth, yet each
    // spends its own time. A combo with no stack neither slows the clock nor runs down, so its 5
    // seconds stay.
    const std::vector<Case> cases = {
        {"none", false, -1, 0, dt, 0, 0},
        {"time slow", true, -1, 0, dt / 3, 1.9f, 0},
        {"combo", false, 1, 2, dt / 3, 0, 1.9f},
        {"both in one frame", true, 1, 2, dt / 3, 1.9f, 1.9f},
        {"combo without stack", false, 0, 5, dt, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one controller, so buffs left from the previous row would slow this one
        // too.
        gm->session().activeBuffs.Clear();
        if (c.slow) buff(Buff::TIME_SLOW, 0, 2);
        if (c.comboStack >= 0) buff(Buff::COMBO_TIME_SHOW_GUARD, c.comboStack, c.comboTime);
        play({I::SALT}, 10);
        gm->update(dt);
        EXPECT_NEAR(10 - gm->session().currentTimer, c.timerDrop, 1e-5);
        if (c.slow) {
            EXPECT_NEAR(gm->session().activeBuffs.Find(Buff::TIME_SLOW)->stackTime, c.slowLeft, 1e-5);
        }
        if (c.comboStack >= 0) {
            EXPECT_NEAR(gm->session().activeBuffs.Find(Buff::COMBO_TIME_SHOW_GUARD)->stackTime, c.comboLeft, 1e-5);
        }
    }
}

TEST_F(Controller, TheTimerRunsOnlyInPlay) {
    play({I::SALT}, 10);
    buff(Buff::TIME_SLOW, 0, 2);
    // Half a second passes in each of these states, and neither the order's clock nor the buff's
    // own time may move. A buff that ran down during a pause or between orders would be lost to
    // the player.
    for (auto state :
         {GameManager::PAUSE, GameManager::REWARDING_QUEST, GameManager::INCOMING_QUEST}) {
        gm->session().currentState = state;
        gm->update(0.5f);
        EXPECT_FLOAT_EQ(gm->session().currentTimer, 10);
        EXPECT_FLOAT_EQ(gm->session().activeBuffs.Find(Buff::TIME_SLOW)->stackTime, 2);
    }
}

TEST_F(Controller, MusicSpeedsUpOnceAtThirtyFivePercent) {
    play({I::SALT}, 10);
    gm->session().currentTimer = 4.5f;
    // This step leaves 4.0 of 10, a ratio of 0.4, still above the threshold. The next one lands
    // exactly on it, which shows that the comparison includes the limit itself.
    gm->update(0.5f);
    EXPECT_FALSE(gm->session().isAlreadySpeedUpBGM);
    gm->update(0.5f);  // 3.5 of 10 left: exactly 0.35
    EXPECT_TRUE(gm->session().isAlreadySpeedUpBGM);
}

TEST_F(Controller, TimerExpiry) {
    play({I::SALT}, 10);
    // Less time is left than the coming step takes, so the clock runs out within that update. One
    // of the two guards pays, the clock is refilled to its maximum of 10 and play goes on.
    gm->session().currentTimer = 0.05f;
    buff(Buff::GUARD, 2, 0);
    // Set by hand to show that a refill after a guarded timeout leaves the music flag as it was;
    // completing an order is what resets it.
    gm->session().isAlreadySpeedUpBGM = true;
    gm->update(0.1f);
    EXPECT_EQ(gm->session().currentState, GameManager::PLAY);
    EXPECT_EQ(gm->session().activeBuffs.Find(Buff::GUARD)->stack, 1);
    EXPECT_FLOAT_EQ(gm->session().currentTimer, 10);
    EXPECT_TRUE(gm->session().isAlreadySpeedUpBGM);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Example Alerts/Cartoon Blooper"}));

    // With no buff left the same timeout costs the last life. The clock must stay at 0 and not go
    // negative by the length of the step.
    gm->session().activeBuffs.Clear();
    gm->session().currentTimer = 0;
    gm->update(0.1f);
    EXPECT_EQ(gm->session().currentState, GameManager::GAMEOVER);
    EXPECT_FLOAT_EQ(gm->session().currentTimer, 0);
    EXPECT_EQ(gm->session().currentChance, 0);
}

TEST_F(Controller, DecreaseHpUsesAGuardFirstThenALiveCombo) {
    // A guard or comboStack of -1 leaves that buff out, and its expected remainder is then not
    // checked. The lives column is what remains of the single life each row starts with.
    struct Case {
        const char* name;
        int guard, comboStack;
        float comboTime;
        int lives, guardLeft, comboLeft;
    };
    // When both buffs could pay, the guard drops from 1 to 0 and the combo keeps its stack of 1. A
    // combo pays only while it has both stack and time: 1 with 3 seconds saves the life, 1 with 0
    // seconds or 0 with 5 seconds does not. A guard whose stack is 0 still has a record but
    // protects nothing.
    const std::vector<Case> cases = {
        {"no buff", -1, -1, 0, 0, 0, 0},          {"guard", 1, -1, 0, 1, 0, 0},
        {"guard before combo", 1, 1, 3, 1, 0, 1}, {"combo", -1, 1, 3, 1, 0, 0},
        {"combo out of time", -1, 1, 0, 0, 0, 1}, {"combo without stack", -1, 0, 5, 0, 0, 0},
        {"used-up guard", 0, -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->session().activeBuffs.Clear();
        // Restores the life a previous row may have spent, so each row starts from the same point.
        gm->SetHP(1);
        sounds.clear();
        if (c.guard >= 0) buff(Buff::GUARD, c.guard, 0);
        if (c.comboStack >= 0) buff(Buff::COMBO_TIME_SHOW_GUARD, c.comboStack, c.comboTime);
        gm->DecreaseHP();
        EXPECT_EQ(gm->session().currentChance, c.lives);
        // The same sound plays whether a buff or a life pays for the mistake, and it plays once.
        EXPECT_EQ(sounds, (std::vector<std::string>{"Example Alerts/Cartoon Blooper"}));
        if (c.guard >= 0) {
            EXPECT_EQ(gm->session().activeBuffs.Find(Buff::GUARD)->stack, c.guardLeft);
        }
        if (c.comboStack >= 0) {
            EXPECT_EQ(gm->session().activeBuffs.Find(Buff::COMBO_TIME_SHOW_GUARD)->stack, c.comboLeft);
        }
    }
}

TEST_F(Controller, PauseTwiceThenResumeReturnsToTheFirstState) {
    gm->session().currentState = GameManager::PLAY;
    gm->Pause(true);
    // The second pause must not record PAUSE as the state to return to, or the resume below would
    // leave the game paused for good.
    gm->Pause(true);
    EXPECT_EQ(gm->session().currentState, GameManager::PAUSE);
    gm->Pause(false);
    EXPECT_EQ(gm->session().currentState, GameManager::PLAY);
}

// The rank, and the experience bar's percent of the way to the next rank.
TEST_F(Controller, RankTable) {
    struct Row {
        int completed;
        Rank::TYPE rank;
        int exp;
    };
    // Ranks begin at 0, 2, 10, 20, 35, 55 and 90 completed orders, and the rows sit on both sides
    // of each step. The percentage is the progress within the current rank, cut down to a whole
    // number: 9 orders are 7 of the 8 between E and D, 87.5, shown as 87. S has no next rank, so
    // it stays at 100 however many orders follow.
    const std::vector<Row> table = {
        {0, Rank::F, 0},    {1, Rank::F, 50},  {2, Rank::E, 0},   {9, Rank::E, 87},
        {10, Rank::D, 0},   {19, Rank::D, 90}, {20, Rank::C, 0},  {34, Rank::C, 93},
        {35, Rank::B, 0},   {54, Rank::B, 95}, {55, Rank::A, 0},  {89, Rank::A, 97},
        {90, Rank::S, 100}, {500, Rank::S, 100}};
    for (auto [n, rank, exp] : table) {
        gm->session().currentOrderComplete = n;
        gm->CalculateRank();
        EXPECT_EQ(gm->session().currentRank, &Rank::Get(rank)) << n;
        EXPECT_EQ(gm->session().currentExp, exp) << n;
    }
}

TEST_F(Controller, DeliveryInRecipeOrder) {
    play({I::GRASS, I::WORM, I::GRASS});
    buff(Buff::GUARD, 1, 0);
    // WORM is in the recipe but not at its front, so it counts as wrong. The guard goes from 1 to
    // 0, the life is kept and the recipe is unchanged.
    EXPECT_FALSE(gm->PutIngredient(I::WORM));
    EXPECT_EQ(gm->session().currentChance, 1);
    EXPECT_EQ(gm->session().activeBuffs.Find(Buff::GUARD)->stack, 0);
    EXPECT_TRUE(gm->PutIngredient(I::GRASS));
    EXPECT_TRUE(gm->PutIngredient(I::WORM));
    // A right delivery removes the front entry alone. Removing by type would have taken both GRASS
    // entries on the first delivery and finished the order too early.
    EXPECT_EQ(gm->session().currentOrder->ingredients, (std::vector<I::TYPE>{I::GRASS}));
    EXPECT_TRUE(gm->PutIngredient(I::GRASS));
    EXPECT_EQ(gm->session().currentState, GameManager::REWARDING_QUEST);
    EXPECT_EQ(gm->session().currentOrderComplete, 1);
    EXPECT_EQ(gm->session().currentChance, 1);
    // After the completing one there is no order to judge against.
    sounds.clear();
    EXPECT_FALSE(gm->PutIngredient(I::GRASS));
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(gm->session().currentChance, 1);
}

// Losing the last life and completing an order are separate outcomes: the failed order must not be
// counted, and the HUD is told of the end within the same call, with no frame stepped.
TEST_F(Controller, AWrongIngredientOnTheLastLifeEndsTheGameWithoutCompleting) {
    play({I::SALT});
    EXPECT_FALSE(gm->PutIngredient(I::SUGAR));
    EXPECT_EQ(gm->session().currentState, GameManager::GAMEOVER);
    EXPECT_EQ(gm->session().currentOrderComplete, 0);
    EXPECT_TRUE(ui->gameOverShown());
}

TEST_F(Controller, TheGamesStonesStopAtTheTopOfTheRange) {
    play({I::SALT});
    // One below the largest 32-bit value plus a reward of 3 would overflow a signed integer, so
    // the sum has to be held at the maximum.
    gm->session().currentMagicStone = std::numeric_limits<std::int32_t>::max() - 1;
    gm->session().currentOrder->rewardMagicStone = 3;
    EXPECT_TRUE(gm->PutIngredient(I::SALT));
    EXPECT_EQ(gm->session().currentMagicStone, std::numeric_limits<std::int32_t>::max());
}

TEST_F(Controller, CompletionPaysStonesAndReplacesTheBuffs) {
    play({I::SALT});
    gm->session().currentMagicStone = 10;
    gm->session().currentOrder->rewardMagicStone = 3;
    gm->session().currentOrder->rewardBuff = std::make_unique<ActiveBuff>(Buff::TIME_SLOW);
    gm->session().currentOrder->rewardBuff->stackTime = 3;
    // The old slow buff has 5 seconds and the reward brings 3. A result of 3, not 8, shows that
    // the old buffs are cleared before the reward is applied; the guard goes with them.
    buff(Buff::TIME_SLOW, 0, 5);
    buff(Buff::GUARD, 2, 0);
    gm->session().isAlreadySpeedUpBGM = true;
    sounds.clear();
    EXPECT_TRUE(gm->PutIngredient(I::SALT));
    EXPECT_EQ(gm->session().currentMagicStone, 13);
    EXPECT_EQ(ui->currentMagicStoneUI, 13);
    ASSERT_EQ(gm->session().activeBuffs.size(), 1u);
    EXPECT_FLOAT_EQ(gm->session().activeBuffs.Find(Buff::TIME_SLOW)->stackTime, 3);
    EXPECT_FALSE(gm->session().isAlreadySpeedUpBGM);
    // The finished order moves out of currentOrder, so further deliveries find nothing to judge,
    // and it is kept as the last completed one.
    EXPECT_EQ(gm->session().currentOrder, nullptr);
    ASSERT_NE(gm->session().lastOrderComplete, nullptr);
    EXPECT_EQ(sounds, (std::vector<std::string>{"SFX/quest-order_cleared", "SFX/sfx-freeze-time"}));
}

TEST_F(Controller, TheTakeControlWhilePausedUsesUpTheZoneEntryOnly) {
    play({I::SALT});
    auto& zone = h.world->create("Zone").add<IngredientSelectorTrigger>();
    // No scene wires the zone to the controller here, so it is handed over by hand. The entry is
    // then reported through a direct call instead of through physics.
    gm->ingredientSelectorTrigger = &zone;
    engine::SceneObject& item = h.world->create("Item");
    auto& mover = item.add<IngredientsMover>();
    mover.MoveToRight();
    zone.onTriggerEnter2D(item);
    gm->Pause(true);
    gm->TakeIngredientOnSelector();
    // A take during a pause consumes the zone's entry but leaves the item riding. After the resume
    // the zone is empty, so the second take has nothing to deliver: no ingredient is used, and no
    // sound is played.
    EXPECT_TRUE(zone.listIngredientOnTrigger.empty());
    EXPECT_EQ(mover.currentState(), IngredientsMover::MOVE_TO_RIGHT);
    gm->Pause(false);
    gm->TakeIngredientOnSelector();
    EXPECT_EQ(mover.currentState(), IngredientsMover::MOVE_TO_RIGHT);
    EXPECT_EQ(gm->session().currentOrder->ingredients.size(), 1u);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Controller, ApplyBuffMergesIntoItsOwnRecordAndPlaysItsSound) {
    ActiveBuff guard(Buff::GUARD);
    guard.stack = 1;
    gm->ApplyBuff(&guard);
    // The second call adds to the session's record, giving 2, while the caller's buff stays at 1.
    // If the session kept the caller's object instead of its own, the two would change together.
    gm->ApplyBuff(&guard);
    EXPECT_EQ(gm->session().activeBuffs.Find(Buff::GUARD)->stack, 2);
    EXPECT_EQ(guard.stack, 1);
    ActiveBuff combo(Buff::COMBO_TIME_SHOW_GUARD);
    gm->ApplyBuff(&combo);
    // The EMPTY buff gets a record, which makes three with the guard and the combo, but plays no
    // sound. A null buff changes nothing.
    ActiveBuff empty(Buff::EMPTY);
    gm->ApplyBuff(&empty);
    gm->ApplyBuff(nullptr);
    EXPECT_EQ(gm->session().activeBuffs.size(), 3u);
    EXPECT_EQ(sounds,
              (std::vector<std::string>{"SFX/sfx-shield-activate", "SFX/sfx-shield-activate",
                                        "SFX/sfx-combo-shield&time"}));
}

TEST_F(Controller, UnlockingAddsEachIngredientOnce) {
    EXPECT_FALSE(gm->UnlockCandy(nullptr));
    EXPECT_TRUE(gm->UnlockCandy(&Candy::DATA[Candy::PEANUT_BUTTER]));
    EXPECT_FALSE(gm->UnlockCandy(&Candy::DATA[Candy::PEANUT_BUTTER]));
    EXPECT_TRUE(gm->UnlockCandy(&Candy::DATA[Candy::ABBRA]));
    std::vector<I::TYPE> unlocked;
    for (auto* i : gm->session().listUnlockedIngredients) unlocked.push_back(i->type);
    // PEANUT_BUTTER brings the first three and ABBRA adds only SALT. The list keeps the order of
    // unlocking, and an ingredient already present is not added again.
    EXPECT_EQ(unlocked, (std::vector<I::TYPE>{I::GRASS, I::OLD_BRANCH, I::WORM, I::SALT}));
    EXPECT_EQ(gm->session().listUnlockedCandy.size(), 2u);
    // With no candy to announce, the result is already resolved, so a sequence that waits on it
    // carries on at once.
    EXPECT_TRUE(gm->UnlockCandyNotif(nullptr).isResolved());
}

}  // namespace

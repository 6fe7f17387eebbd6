// The order timer in the running scene: expiry, guards, and pauses (also ones that span
// the steps of the next-order sequence).
#include <gtest/gtest.h>

#include "game_scene.hpp"
#include "hud/ui_manager.hpp"

namespace {

using gametest::GameScene;

void giveGuard(GameManager& gm, int stack) {
    gm.session().activeBuffs.Apply(ActiveBuff(Buff::GUARD));
    gm.session().activeBuffs.Find(Buff::GUARD)->stack = stack;
}

// Delivers the rest of the order through the judging call the items use.
void completeOrder(GameManager& gm) {
    while (gm.session().currentOrder && !gm.session().currentOrder->ingredients.empty())
        gm.PutIngredient(gm.session().currentOrder->ingredients.front());
}

TEST(OrderTimer, RunningOutOnTheLastLifeEndsTheGameAtZero) {
    GameScene s(2);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::GAMEOVER; }, 7));
    EXPECT_FLOAT_EQ(gm.session().currentTimer, 0);
    EXPECT_EQ(gm.session().currentChance, 0);
    EXPECT_TRUE(gm.session().isAlreadySpeedUpBGM);
    EXPECT_FLOAT_EQ(UiManager::of(gm.world())->counters.timerUI->fill(), 0);
}

TEST(OrderTimer, AGuardRestartsTheSameOrderWithItsFullTime) {
    GameScene s(2);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    giveGuard(gm, 2);
    const Order* order = gm.session().currentOrder.get();
    // Just before the end the music has been sped up; then the guard takes the hit.
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentTimer < 0.05f; }, 7));
    EXPECT_TRUE(gm.session().isAlreadySpeedUpBGM);
    s.h.step(5);
    EXPECT_EQ(gm.session().currentState, GameManager::PLAY);
    EXPECT_EQ(gm.session().activeBuffs.Find(Buff::GUARD)->stack, 1);
    EXPECT_EQ(gm.session().currentChance, 1);
    EXPECT_EQ(gm.session().currentOrder.get(), order);
    EXPECT_GT(gm.session().currentTimer, gm.session().maxTimer - 0.1f);
    EXPECT_TRUE(gm.session().isAlreadySpeedUpBGM);
}

TEST(Pause, DuringPlayTheTimerStandsWhileTheConveyorMovesAndSpawns) {
    GameScene s(4);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    s.h.press(engine::Action::Pause);
    s.h.step();
    ASSERT_EQ(gm.session().currentState, GameManager::PAUSE);
    EXPECT_EQ(gm.session().beforeStatePause, GameManager::PLAY);
    EXPECT_TRUE(UiManager::of(gm.world())->pauseScreen.canvasUIPause->shown());
    const float timer = gm.session().currentTimer;
    engine::Ref<engine::SceneObject> newest = gm.spawner.lastSpawnIngredientBox;
    const float x = newest->localPosition.x;

    s.h.run(2);
    EXPECT_FLOAT_EQ(gm.session().currentTimer, timer);
    ASSERT_TRUE(newest);
    EXPECT_NEAR(newest->localPosition.x - x, 200, 2);
    EXPECT_NE(gm.spawner.lastSpawnIngredientBox.get(), newest.get());
    // A tap on an item is not taken while paused.
    IngredientsMover* item = s.ridingOnScreen().front();
    s.h.tap(item->object().worldPosition().xy());
    s.h.step();
    EXPECT_EQ(item->currentState(), IngredientsMover::MOVE_TO_RIGHT);

    // The game comes back once the screen has faded out.
    s.h.press(engine::Action::Pause);
    s.h.step();
    EXPECT_EQ(gm.session().currentState, GameManager::PAUSE);
    s.h.run(0.3f);
    EXPECT_EQ(gm.session().currentState, GameManager::PLAY);
    s.h.step(10);
    EXPECT_LT(gm.session().currentTimer, timer);
}

// A pause that began while the next order was on its way holds until the player resumes,
// and the game then resumes into the order that arrived meanwhile, with its timer running.
TEST(Pause, SpanningTheNextOrderSequenceResumesIntoTheNewOrder) {
    struct Case {
        const char* name;
        float pauseAfter;  // seconds after the completion
    };
    for (Case c : {Case{"rewarding", 0.5f}, Case{"incoming", 1.2f}}) {
        SCOPED_TRACE(c.name);
        GameScene s(9);
        ASSERT_TRUE(s.startFirstOrder());
        GameManager& gm = s.gm();
        completeOrder(gm);
        ASSERT_EQ(gm.session().currentState, GameManager::REWARDING_QUEST);
        s.h.run(c.pauseAfter);
        UiManager::of(gm.world())->ShowPause();
        s.h.run(3);
        EXPECT_EQ(gm.session().currentState, GameManager::PAUSE);
        EXPECT_EQ(gm.session().beforeStatePause, GameManager::PLAY);
        ASSERT_NE(gm.session().currentOrder, nullptr);
        EXPECT_FLOAT_EQ(gm.session().currentTimer, gm.session().currentOrder->timer);
        UiManager::of(gm.world())->ShowPause();
        s.h.run(0.35f);
        EXPECT_EQ(gm.session().currentState, GameManager::PLAY);
        s.h.step(10);
        EXPECT_LT(gm.session().currentTimer, gm.session().currentOrder->timer);
    }
}

TEST(Pause, EndingBeforeTheNextOrderArrivesLetsTheSequenceFinish) {
    GameScene s(9);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    completeOrder(gm);
    UiManager::of(gm.world())->ShowPause();
    s.h.run(0.5f);
    UiManager::of(gm.world())->ShowPause();
    s.h.run(0.35f);
    EXPECT_EQ(gm.session().currentState, GameManager::REWARDING_QUEST);
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::PLAY; }, 2));
    EXPECT_EQ(gm.session().currentOrderComplete, 1);
    EXPECT_EQ(gm.sequencesRunning(), 0);
}

}  // namespace

// What the take control would take is framed, and time running short shows by more than
// colour: the clock by the bar rings (stands still with reduce motion) and ticks each second.
#include <gtest/gtest.h>

#include "conveyor/ingredient_selector_trigger.hpp"
#include "feel/take_target.hpp"
#include "feel/timer_warning.hpp"
#include "game/game_scene.hpp"
#include "progress/settings.hpp"

namespace {

struct TakeAndHurry : ::testing::Test {};

TEST_F(TakeAndHurry, TheFrameIsOnTheItemTheTakeControlTakes) {
    gametest::GameScene s{7};
    auto frame = [&]() -> engine::SceneObject& { return *s.world().find("Take Target/Frame"); };
    ASSERT_TRUE(s.startFirstOrder());
    s.gm().session().currentTimer = s.gm().session().maxTimer = 600;  // time to watch the belt
    s.gm().SetHP(9);
    IngredientSelectorTrigger& zone = *s.gm().ingredientSelectorTrigger;
    for (int taken = 0; taken < 3; ++taken) {
        ASSERT_TRUE(s.runUntil([&] { return feel::TakeTarget::targetOf(s.world()) != nullptr; }, 20));
        s.h.step();
        IngredientsMover* marked = feel::TakeTarget::targetOf(s.world());
        ASSERT_NE(marked, nullptr);
        EXPECT_EQ(marked, zone.SelectIngredient(false)) << "the oldest in the zone";
        EXPECT_TRUE(frame().activeInHierarchy());
        EXPECT_NEAR(frame().worldPosition().x, marked->object().worldPosition().x, 20) << "it rides with the item";
        engine::Ref<IngredientsMover> item(marked);
        s.h.press(engine::Action::Take);
        s.h.step();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->currentState(), IngredientsMover::MOVE_TO_CAULDRON) << "the press took the framed item";
    }
    // Paused, a press takes nothing, and nothing is framed.
    s.gm().Pause(true);
    s.h.step(30);
    EXPECT_EQ(feel::TakeTarget::targetOf(s.world()), nullptr);
    EXPECT_FALSE(frame().activeInHierarchy());
}

TEST_F(TakeAndHurry, TimeRunningShortRingsAClockAndTicksEachSecond) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "reduce motion" : "motion");
        auto scene = std::make_unique<gametest::GameScene>(7);
        gametest::GameScene& game = *scene;
        Settings::of(game.world()).setReduceMotion(calm);
        ASSERT_TRUE(game.startFirstOrder());
        engine::SceneObject& clock = *game.world().find("HUD/Timer Bar/Warning");
        auto& warning = *game.world().find("HUD/Timer Bar")->get<feel::TimerWarning>();
        EXPECT_FALSE(clock.activeInHierarchy()) << "plenty of time";
        ASSERT_TRUE(game.runUntil([&] { return game.gm().session().Hurrying(); }, 20));
        const float left = game.gm().session().currentTimer;
        game.h.step(2);
        EXPECT_TRUE(clock.activeInHierarchy()) << "the clock shows beside the reddened bar";
        EXPECT_EQ(clock.get<engine::Animator>()->currentTrigger(), calm ? "Still" : "Ring");
        // One tick as each whole second left begins, until the time is out.
        game.runUntil([&] { return game.gm().session().currentState == GameManager::GAMEOVER; }, 20);
        EXPECT_EQ(warning.ticks(), static_cast<int>(std::ceil(left))) << left << " s left when it began";
        game.h.step(20);
        EXPECT_FALSE(clock.activeInHierarchy()) << "gone with the game";
    }
}

}  // namespace

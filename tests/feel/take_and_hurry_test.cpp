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

// The clock by the bar follows what the round tells it and ticks its own copy of the order's
// clock. Through a slowed clock, a pause and a timeout a guard absorbs, each tick comes on
// the frame after a new whole second began on the round's clock, never a frame early.
TEST_F(TakeAndHurry, EachTickComesTheFrameAfterItsSecondBeganOnTheRoundsClock) {
    gametest::GameScene game(4);
    ASSERT_TRUE(game.startFirstOrder());
    GameManager& gm = game.gm();
    GameSession& round = gm.session();
    auto& warning = *game.world().find("HUD/Timer Bar")->get<feel::TimerWarning>();
    game.guardedSlowClock(6, 1.5f);
    game.h.step();
    int heard = 0, expected = 0, last = 0;
    bool hurrying = false;
    for (int frame = 0; frame < 1200 && round.currentState != GameSession::GAMEOVER; ++frame) {
        if (frame == 200) gm.Pause(true);
        if (frame == 260) gm.Pause(false);
        // What the last frame left on the round's clock is what this frame's tick answers to.
        const int second = static_cast<int>(std::ceil(round.currentTimer));
        const bool hurry = round.Hurrying(), running = round.currentState == GameSession::PLAY;
        if (hurry != hurrying) hurrying = hurry, last = second + 1;
        const bool due = hurry && running && second < last && second > 0;
        if (due) last = second, ++expected;
        game.h.step();
        SCOPED_TRACE(testing::Message() << "frame " << frame << ", " << round.currentTimer << " s left");
        ASSERT_EQ(warning.ticks() - heard, due ? 1 : 0);
        heard = warning.ticks();
    }
    EXPECT_EQ(round.currentState, GameSession::GAMEOVER) << "the second timeout ends the game";
    EXPECT_GT(expected, 3) << "the refilled clock ticked down again";
}

}  // namespace

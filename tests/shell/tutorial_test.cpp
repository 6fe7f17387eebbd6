// A newcomer's first game: the welcome card, then one guided order without a clock that
// points at each ingredient and forgives a wrong one; after it the real game's clock runs.
#include <gtest/gtest.h>

#include "game/game_scene.hpp"
#include "goals/daily_game.hpp"
#include "progress/first_run.hpp"
#include "progress/player_progress.hpp"
#include "shell/tutorial.hpp"
#include "shell/tutorial_guide.hpp"
#include "shell/tutorial_lesson.hpp"

namespace {

using tutorial::Guide;
using tutorial::Lesson;

Guide* guideOf(engine::World& w) {
    Guide* g = nullptr;
    w.forEachObject([&](engine::SceneObject& o) {
        if (!g && !o.destroyed()) g = o.get<Guide>();
    });
    return g;
}

TEST(Tutorial, TheFirstGameGuidesOneOrderWithoutAClockThenTheRealGameRuns) {
    engine::TestDataFolder folder;
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();  // a new player
    gametest::GameScene s(6, folder.path());
    GameManager& gm = s.gm();
    s.h.step(2);
    ASSERT_TRUE(s.closePopup());  // the first candy's card
    ASSERT_TRUE(s.runUntil([&] { return s.openPopup() != nullptr; }, 2));
    s.h.run(0.5f);
    s.h.press(engine::Action::Confirm);  // Enter: "Show me"
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::PLAY; }, 2));
    ASSERT_TRUE(gm.session().guided);
    EXPECT_EQ(gm.session().currentOrder->ingredients, Lesson::shipped().recipe) << "the lesson's recipe";
    Guide* guide = guideOf(s.world());
    ASSERT_NE(guide, nullptr);
    s.h.step(2);
    EXPECT_NE(guide->saying().find("grass"), std::string::npos) << guide->saying();

    // No clock: the time stands still however long the newcomer looks.
    const float timer = gm.session().currentTimer;
    s.h.run(15);
    EXPECT_FLOAT_EQ(gm.session().currentTimer, timer);
    EXPECT_FALSE(gm.session().Hurrying());

    // A wrong ingredient costs nothing and says so.
    const Ingredient::TYPE needed = gm.session().currentOrder->ingredients.front();
    IngredientsMover* wrong = nullptr;
    ASSERT_TRUE(s.runUntil([&] {
        for (auto* m : s.ridingOnScreen())
            if (!m->carries(needed)) wrong = m;
        return wrong != nullptr;
    }, 20));
    s.h.tap(wrong->object().worldPosition().xy());
    s.h.step(2);
    EXPECT_EQ(gm.session().currentChance, 1) << "the one life is kept";
    EXPECT_EQ(guide->saying(), Lesson::fill(Lesson::shipped().wrong, "grass"));

    // Each ingredient the guide points at is the one the order needs; tapping them brews it.
    const auto completed = gm.session().currentOrderComplete;
    for (std::size_t i = 0; i < Lesson::shipped().recipe.size(); ++i) {
        IngredientsMover* pointed = nullptr;
        ASSERT_TRUE(s.runUntil([&] { return (pointed = Guide::nextNeeded(gm, 1080)) != nullptr; }, 30)) << i;
        s.h.step();
        pointed = Guide::nextNeeded(gm, 1080);
        ASSERT_NE(pointed, nullptr);
        EXPECT_TRUE(pointed->carries(gm.session().currentOrder->ingredients.front()));
        EXPECT_TRUE(s.world().find("Tutorial Guide/Marker")->activeInHierarchy());
        s.h.tap(pointed->object().worldPosition().xy());
        s.h.step();
    }
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentOrderComplete == completed + 1; }, 2));
    s.h.step();
    EXPECT_EQ(guide->saying(), Lesson::shipped().done);
    EXPECT_FALSE(PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime) << "taught, and saved";

    // The next order is the real game's: its clock runs, and the guide has gone.
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::PLAY; }, 5));
    EXPECT_FALSE(gm.session().guided);
    const float start = gm.session().currentTimer;
    s.h.run(1);
    EXPECT_LT(gm.session().currentTimer, start);
    s.h.run(Lesson::shipped().doneSeconds);
    EXPECT_EQ(guideOf(s.world()), nullptr);
}

// The daily game is the same game for everyone, so a newcomer's welcome waits for their next
// ordinary game. The hold is its own world's: another world's game is not held back.
TEST(Tutorial, ADailyGameHoldsTheWelcomeBackInItsWorldUntilTheNextOrdinaryGame) {
    engine::TestDataFolder folder;
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();  // a new player
    gametest::GameScene s(6, folder.path());
    testing_support::Harness elsewhere;
    auto* daily = goals::DailyGame::of(s.world());
    ASSERT_NE(daily, nullptr);
    daily->playNext("2026-12-25");
    ASSERT_TRUE(s.h.load("Game"));
    EXPECT_FALSE(firstRun::due(s.world()));
    EXPECT_TRUE(firstRun::due(*elsewhere.world));

    s.h.step(2);
    ASSERT_TRUE(s.closePopup());  // the first candy's card
    ASSERT_TRUE(s.runUntil([&] { return s.gm().session().currentState == GameManager::PLAY || s.openPopup(); }, 2));
    EXPECT_EQ(s.openPopup(), nullptr) << "no welcome in the daily game";
    EXPECT_TRUE(PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime) << "still owed";

    ASSERT_TRUE(s.h.load("Game"));  // the next, ordinary game
    EXPECT_TRUE(firstRun::due(s.world()));
    s.h.step(2);
    ASSERT_TRUE(s.closePopup());
    ASSERT_TRUE(s.runUntil([&] { return s.openPopup() != nullptr; }, 2)) << "the welcome, at last";
}

TEST(Tutorial, ALessonFileWithProblemsIsToldAndFallsBackToPlainPrompts) {
    testing_support::Harness h;
    const Lesson bad = Lesson::read("no/such/lesson.json");
    EXPECT_TRUE(h.logged("Tutorial: no/such/lesson.json: missing or not an object; plain prompts instead"));
    EXPECT_TRUE(bad.recipe.empty()) << "the game's own order is guided";
    EXPECT_EQ(bad.step(0, "worm"), "Tap the glowing worm");
    EXPECT_EQ(Lesson::spoken("OLD_BRANCH"), "old branch");
    EXPECT_EQ(Lesson::shipped().step(99, "worm"), Lesson::fill(Lesson::shipped().steps.back(), "worm"))
        << "the last prompt serves the rest";
}

}  // namespace

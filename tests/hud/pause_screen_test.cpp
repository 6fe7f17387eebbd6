// The pause screen's fades: when the backdrop and the panel come and go, and when the game
// gets its state back, also when a tap interrupts a fade.
#include <gtest/gtest.h>

#include "game/game_scene.hpp"
#include "hud/black_screen_on_click.hpp"
#include "hud/ui_manager.hpp"

namespace {

using gametest::GameScene;

// Steps the scene in 10 ms frames and reads the screen at times after a chosen tap.
struct PauseClock {
    GameScene& s;
    int frames = 0;
    void reset() { frames = 0; }
    // Runs until `t` seconds after the last reset (half a frame past, so a tween ending at t is done).
    void to(float t) {
        const int target = static_cast<int>(t * 100 + 0.5f);
        for (; frames < target; ++frames) s.h.step(1, 0.01f);
    }
};

struct PauseFixture : ::testing::Test {
    GameScene s{4};
    PauseClock clock{s};
    UiManager* ui = nullptr;
    GameManager* gm = nullptr;

    void SetUp() override {
        ASSERT_TRUE(s.startFirstOrder());
        gm = &s.gm();
        ui = UiManager::of(gm->world());
    }
    float black() const { return ui->overlay.blackUI->opacity(); }
    float panel() const { return ui->pauseScreen.canvasUIPause->opacity(); }
    bool allHidden() const {
        return !ui->overlay.blackUI->shown() && !ui->pauseScreen.canvasUIPause->shown() && !ui->overlay.canvasUI->shown();
    }
    void tap() {
        ui->ShowPause();
        clock.reset();
    }
};

TEST_F(PauseFixture, PausingDarkensAtOnceAndBringsThePanelInLate) {
    tap();
    EXPECT_EQ(gm->session().currentState, GameManager::PAUSE);
    EXPECT_TRUE(ui->overlay.blackUI->shown());
    EXPECT_TRUE(ui->pauseScreen.canvasUIPause->shown());
    EXPECT_TRUE(ui->overlay.canvasUI->shown());
    EXPECT_FLOAT_EQ(black(), 0);
    clock.to(0.1f);
    EXPECT_NEAR(black(), 1.0f / 3, 0.02f);
    EXPECT_NEAR(panel(), 0, 1e-4f);
    clock.to(0.2f);
    EXPECT_NEAR(panel(), 0, 1e-4f);
    clock.to(0.25f);
    EXPECT_NEAR(panel(), 0.5f, 0.06f);
    clock.to(0.3f);
    EXPECT_FLOAT_EQ(black(), 1);
    EXPECT_FLOAT_EQ(panel(), 1);
}

TEST_F(PauseFixture, ResumingGivesTheGameBackOnlyWhenTheBackdropHasFaded) {
    tap();
    clock.to(1);
    tap();
    clock.to(0.1f);
    EXPECT_NEAR(panel(), 0, 1e-4f);
    EXPECT_NEAR(black(), 2.0f / 3, 0.02f);
    clock.to(0.29f);
    EXPECT_EQ(gm->session().currentState, GameManager::PAUSE);
    EXPECT_FALSE(allHidden());
    clock.to(0.31f);
    EXPECT_EQ(gm->session().currentState, GameManager::PLAY);
    EXPECT_TRUE(allHidden());
    EXPECT_FALSE(ui->paused());
}

TEST_F(PauseFixture, PausingAgainDuringTheResumeFadeKeepsTheGamePaused) {
    tap();
    clock.to(1);
    tap();
    clock.to(0.1f);
    tap();
    EXPECT_EQ(gm->session().currentState, GameManager::PAUSE);
    EXPECT_EQ(gm->session().beforeStatePause, GameManager::PLAY);
    EXPECT_FLOAT_EQ(black(), 0);
    clock.to(0.15f);
    EXPECT_NEAR(black(), 0.5f, 0.02f);
    // The first resume's ending never comes.
    clock.to(2);
    EXPECT_EQ(gm->session().currentState, GameManager::PAUSE);
    EXPECT_FLOAT_EQ(black(), 1);
    EXPECT_FLOAT_EQ(panel(), 1);
    EXPECT_TRUE(ui->overlay.canvasUI->shown());
}

TEST_F(PauseFixture, ResumingBeforeThePanelCameInStillLetsItsDelayedFadeRun) {
    tap();
    clock.to(0.1f);
    tap();
    clock.to(0.05f);  // 0.15 s after the pause
    EXPECT_NEAR(panel(), 0, 1e-4f);
    clock.to(0.15f);  // 0.25 s: the pause's delayed fade-in is under way
    EXPECT_NEAR(panel(), 0.5f, 0.06f);
    clock.to(0.2f);
    EXPECT_FLOAT_EQ(panel(), 1);
    clock.to(0.29f);
    EXPECT_EQ(gm->session().currentState, GameManager::PAUSE);
    clock.to(0.31f);
    EXPECT_EQ(gm->session().currentState, GameManager::PLAY);
    EXPECT_TRUE(allHidden());
}

// A popup on screen (a new candy) takes no pause: its card would hide the pause card.
TEST(PauseUnderAPopup, IsRefusedAndThePopupStillCloses) {
    GameScene s{4};
    s.h.step(2);
    ASSERT_NE(s.openPopup(), nullptr);
    UiManager& ui = *UiManager::of(s.gm().world());
    ui.ShowPause();
    s.h.step(30);
    EXPECT_FALSE(ui.paused());
    EXPECT_NE(s.gm().session().currentState, GameManager::PAUSE);
    ASSERT_TRUE(s.closePopup());
    ASSERT_TRUE(s.runUntil([&] { return s.gm().session().currentState == GameManager::PLAY || s.openPopup(); }, 2));
}

// Paused in the second between an order and the unlock it earned: the "New Item" card waits
// for the pause to end instead of opening over the pause card.
TEST(PauseBeforeAnUnlock, TheNewItemCardWaitsUntilThePauseEnds) {
    GameScene s{4};
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    UiManager& ui = *UiManager::of(gm.world());
    bool unlockSeen = false;
    for (int order = 0; order < 8 && !unlockSeen; ++order) {
        SCOPED_TRACE(order);
        while (gm.session().currentOrder && !gm.session().currentOrder->ingredients.empty())
            gm.PutIngredient(gm.session().currentOrder->ingredients.front());
        ui.ShowPause();
        s.h.run(3);
        ASSERT_TRUE(ui.paused());
        EXPECT_EQ(s.openPopup(), nullptr) << "a card over the pause card";
        ui.ShowPause();
        ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::PLAY || s.openPopup(); }, 3));
        if (!s.openPopup()) continue;
        unlockSeen = true;
        EXPECT_FALSE(ui.paused());
        ASSERT_TRUE(s.closePopup());
        ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::PLAY; }, 3));
    }
    EXPECT_TRUE(unlockSeen);
}

TEST(ClickCatcher, ReportsItsOwnObjectToTheCallbackAndNothingWithoutOne) {
    struct Recorder : BlackScreenOnClick::IBlackScreenOnClick {
        std::vector<engine::SceneObject*> taps;
        void BlackScreenOnClick(engine::SceneObject& o) override { taps.push_back(&o); }
    } recorder;
    testing_support::Harness h;
    engine::SceneObject& o = h.world->create("Catcher");
    o.localPosition = {540, 960, 0};
    auto& area = o.add<engine::HitArea>();
    area.size = {200, 200};
    auto& catcher = o.add<BlackScreenOnClick>();
    h.tap({540, 960});
    h.step();
    catcher.setCallback(&recorder);
    h.tap({540, 960});
    h.step();
    ASSERT_EQ(recorder.taps.size(), 1u);
    EXPECT_EQ(recorder.taps[0], &o);
}

TEST(ClickCatcher, TheGameOverPanelsCatcherReportsToTheHud) {
    GameScene s(4);
    ASSERT_TRUE(s.loaded);
    s.h.step();
    UiManager& ui = *UiManager::of(s.gm().world());
    auto* catcher = ui.gameOver.canvasUIGameOver->object().get<BlackScreenOnClick>();
    ASSERT_NE(catcher, nullptr);
    // Before the game is over a click reaches the HUD, which ignores it.
    engine::Ref<GameManager> gm(&s.gm());
    catcher->Click();
    s.h.step(2);
    EXPECT_TRUE(gm);
    s.gm().GameOver();
    ASSERT_TRUE(s.runUntil([&] { return ui.gameOverShown(); }, 5));
    catcher->Click();
    s.h.step(2);
    EXPECT_FALSE(gm);
}

}  // namespace

// The double back press on the menu: the notice, its fades, the window and what a second
// press or a held key does.
#include <gtest/gtest.h>

#include "engine/platform/data_folder.hpp"
#include "engine/platform/device.hpp"
#include "shell/quit_game_script.hpp"
#include "support/harness.hpp"

namespace {

class QuitWidget : public ::testing::Test {
  protected:
    QuitWidget() {
        engine::setDataFolder(std::make_unique<engine::TestDataFolder>());
        auto life = std::make_unique<engine::TestLifecycle>();
        lifecycle = life.get();
        engine::setLifecycle(*h.world, std::move(life));
        EXPECT_TRUE(h.load("Main Menu"));
        h.world->forEachObject([&](engine::SceneObject& o) {
            if (!quit) quit = o.get<QuitGameScript>();
        });
        h.step();
    }
    ~QuitWidget() override { engine::setDataFolder(nullptr); }
    float notice() const { return quit->quitGameNotification->opacity(); }
    void backDown() { h.world->input().pushAction(engine::Action::Back, true); }
    void backUp() { h.world->input().pushAction(engine::Action::Back, false); }
    // Steps to `t` seconds after the first press.
    void until(float t) {
        while (elapsed + 1e-4f < t) {
            h.step();
            elapsed += 1.0f / 60;
        }
    }

    testing_support::Harness h;
    engine::TestLifecycle* lifecycle = nullptr;
    QuitGameScript* quit = nullptr;
    float elapsed = 0;
};

TEST_F(QuitWidget, OnePressShowsTheNoticeWhichFadesAndTheWindowCloses) {
    ASSERT_NE(quit, nullptr);
    EXPECT_FLOAT_EQ(notice(), 0);
    backDown();
    until(1.0f / 60);
    backUp();
    EXPECT_TRUE(quit->isPressEscapedOnce);
    until(0.22f);
    EXPECT_FLOAT_EQ(notice(), 1) << "in view within 0.2 s";
    until(2.5f);
    EXPECT_FLOAT_EQ(notice(), 1) << "the fade starts at 2.5 s";
    until(2.75f);
    EXPECT_GT(notice(), 0.3f);
    EXPECT_LT(notice(), 0.7f);
    until(3.0f);
    EXPECT_LT(notice(), 0.05f);
    EXPECT_TRUE(quit->isPressEscapedOnce) << "3 s are counted from the frame after the press";
    until(3.05f);
    EXPECT_FALSE(quit->isPressEscapedOnce);
    EXPECT_EQ(lifecycle->quits, 0);
    // The next press opens a new window.
    backDown();
    until(3.1f);
    EXPECT_TRUE(quit->isPressEscapedOnce);
}

TEST_F(QuitWidget, ASecondPressInsideTheWindowQuits) {
    backDown();
    until(1.0f / 60);
    backUp();
    until(1.0f);
    EXPECT_EQ(lifecycle->quits, 0);
    backDown();
    until(1.02f);
    EXPECT_TRUE(h.logged("Back Button pressed for the second time. EXITING....."));
    EXPECT_EQ(lifecycle->quits, 1);
    EXPECT_EQ(lifecycle->terminations, 1);
}

TEST_F(QuitWidget, TwoQuickTapsEachWithinOneFrameQuit) {
    // A slow frame sees a quick tap go down and up at once; it still counts.
    h.press(engine::Action::Back);
    until(0.5f);
    EXPECT_TRUE(quit->isPressEscapedOnce);
    h.press(engine::Action::Back);
    until(0.52f);
    EXPECT_EQ(lifecycle->quits, 1);
}

TEST_F(QuitWidget, HoldingTheKeyNeitherQuitsNorOpensASecondWindowEarly) {
    backDown();
    for (float t = 0.1f; t < 2.95f; t += 0.1f) {
        until(t);
        ASSERT_TRUE(quit->isPressEscapedOnce) << t;
    }
    until(6);
    EXPECT_EQ(lifecycle->quits, 0);
    EXPECT_FALSE(h.logged("Back Button pressed for the second time. EXITING....."));
}

// Back with the options view open closes the view; it is neither the first press of the
// quit window (held or not) nor, with the window open, the second.
TEST_F(QuitWidget, BackClosesTheOptionsViewInsteadOfCountingTowardsQuitting) {
    engine::SceneObject& options = *h.world->find("Options Card/View Options");
    auto openOptions = [&](float at) {
        until(at);  // the menu takes taps once it has faded in
        h.tap(h.world->find("View Main/Options")->worldPosition().xy());
        until(at + 0.3f);
        ASSERT_TRUE(options.activeSelf());
    };
    openOptions(1.1f);
    backDown();
    until(2.0f);  // held a while
    EXPECT_FALSE(options.activeSelf());
    EXPECT_FALSE(quit->isPressEscapedOnce);
    backUp();
    until(2.1f);
    h.press(engine::Action::Back);
    until(2.15f);
    EXPECT_TRUE(quit->isPressEscapedOnce) << "the menu's own back press still opens the window";
    openOptions(2.2f);
    h.press(engine::Action::Back);
    until(2.8f);  // the view's fade
    EXPECT_FALSE(options.activeSelf());
    EXPECT_EQ(lifecycle->quits, 0);
    h.press(engine::Action::Back);
    until(2.85f);
    EXPECT_EQ(lifecycle->quits, 1);
}

TEST(QuitWidgetSetUp, WithoutANoticeItSaysSoAndDoesNothing) {
    testing_support::Harness h;
    auto life = std::make_unique<engine::TestLifecycle>();
    engine::TestLifecycle& lifecycle = *life;
    engine::setLifecycle(*h.world, std::move(life));
    auto& quit = h.world->create("Quit").add<QuitGameScript>();
    h.step();
    EXPECT_TRUE(h.logged("Quit Game Canvas must provided!"));
    for (int i = 0; i < 4; ++i) {
        h.press(engine::Action::Back);
        h.step(10);
    }
    EXPECT_FALSE(quit.isPressEscapedOnce);
    EXPECT_EQ(lifecycle.quits, 0);
}

}  // namespace

// The game-over screen: the order count, the tap with its advert odds, the advert's
// completion, the share control, and the older tween-driven presentation.
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/platform/advertising.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/share.hpp"
#include "game/game_scene.hpp"
#include "hud/black_screen_on_click.hpp"
#include "hud/game_over_screen_script.hpp"
#include "hud/notification_in_game_script.hpp"
#include "shell/share_picture.hpp"
#include "hud/ui_manager.hpp"
#include "support/held_back.hpp"
#include "support/presentation.hpp"

namespace {

using gametest::GameScene;

// The seed after which the game's generator draws `r` first from 0..99.
std::uint64_t seedDrawing(int r) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::random::seed(seed);
        if (engine::random::range(0, 100) == r) return seed;
    }
}

// A game scene over an advertising facility driven by hand.
struct GameOverFixture : ::testing::Test {
    GameOverFixture() { s = withTestAdverts(); }
    void SetUp() override {
        ASSERT_TRUE(s->startFirstOrder());
        gm = engine::Ref<GameManager>(&s->gm());
        ui = UiManager::of(gm->world());
    }
    // A game scene whose world has a facility driven by hand.
    std::unique_ptr<GameScene> withTestAdverts() {
        return std::make_unique<GameScene>(5, [this](engine::World& w) {
            auto test = std::make_unique<engine::TestAdvertising>();
            ads = test.get();
            engine::setAdvertising(w, std::move(test));
        });
    }
    // A fresh game scene, with a fresh facility.
    void restart() {
        s.reset();
        s = withTestAdverts();
        SetUp();
    }
    void endGame() {
        gm->GameOver();
        ASSERT_TRUE(s->runUntil([&] { return ui->gameOverShown(); }, 5));
    }
    // A tap on the screen with the generator set to draw r.
    void tapDrawing(int r) {
        engine::random::seed(seedDrawing(r));
        ui->gameOver.canvasUIGameOver->object().get<BlackScreenOnClick>()->Click();
    }
    // Whether the scene has been left (the controller went with it).
    bool left() {
        s->h.step(2);
        return !gm;
    }

    engine::TestAdvertising* ads = nullptr;
    std::unique_ptr<GameScene> s;
    engine::Ref<GameManager> gm;
    UiManager* ui = nullptr;
};

TEST_F(GameOverFixture, TheTapShowsAReadyAdvertFrom26AndLeavesBelow) {
    struct Case {
        bool ready;
        int r;
        bool advert;
    };
    for (Case c : {Case{true, 25, false}, Case{true, 26, true}, Case{true, 99, true},
                   Case{false, 26, false}, Case{true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "ready " << c.ready << " r " << c.r);
        restart();
        endGame();
        ads->ready = c.ready;
        ads->shows = 0;
        engine::log::Capture log;
        tapDrawing(c.r);
        EXPECT_TRUE(log.contains(fmt::format("{0} {1} false", c.ready, c.r)));
        EXPECT_EQ(ads->shows, c.advert ? 1 : 0);
        EXPECT_EQ(ui->interstitialStarted(), c.advert);
        EXPECT_EQ(left(), !c.advert);
    }
}

TEST_F(GameOverFixture, AfterAnAdvertItsCompletionOrASecondTapLeaves) {
    endGame();
    ads->ready = true;
    tapDrawing(26);
    ASSERT_EQ(ads->shows, 1);
    ASSERT_FALSE(left());
    ads->complete("house", "default");
    EXPECT_TRUE(left());

    restart();
    endGame();
    ads->ready = true;
    tapDrawing(60);
    ASSERT_EQ(ads->shows, 1);
    // The advert never reports back: the next tap leaves, without a second advert.
    tapDrawing(60);
    EXPECT_EQ(ads->shows, 1);
    EXPECT_TRUE(left());
}

TEST_F(GameOverFixture, TapsAndAdvertCompletionsBeforeTheAnimationEndsAreIgnored) {
    ads->ready = true;
    gm->GameOver();
    s->h.step(10);
    ASSERT_FALSE(ui->gameOverShown());
    tapDrawing(80);
    ads->complete();
    EXPECT_EQ(ads->shows, 0);
    EXPECT_FALSE(left());
    // Once the animation has ended the same completion leaves.
    ASSERT_TRUE(s->runUntil([&] { return ui->gameOverShown(); }, 5));
    ads->complete();
    EXPECT_TRUE(left());
}

TEST_F(GameOverFixture, TheHudHearsAdvertsOnlyWhileItIsActive) {
    EXPECT_EQ(ads->subscribers(), 1u);
    ui->object().setActive(false);
    EXPECT_EQ(ads->subscribers(), 0u);
    ui->object().setActive(true);
    EXPECT_EQ(ads->subscribers(), 1u);
    s->world().loadScene("Game");
    s->h.step();
    // The new scene's HUD replaces the old one.
    EXPECT_EQ(ads->subscribers(), 1u);
}

TEST_F(GameOverFixture, CountsTheOrdersUpOneStepPerSeventhOfTheDuration) {
    for (int orders : {7, 0}) {
        SCOPED_TRACE(orders);
        restart();
        auto* screen = ui->gameOver.canvasUIGameOver->object().get<GameOverScreenScript>();
        // The round ends with these orders and tells the HUD; the card counts up to them.
        gm->session().currentOrderComplete = orders;
        gm->session().EndGame();
        ui->gameOver.gameOverOrderComplete->setText("0 Order Complete");
        screen->DoCountingOrderComplete(0.7f);
        for (int step = 0; step < 7; ++step) {
            s->h.step(1, 0.05f);  // the middle of each seventh
            EXPECT_EQ(ui->gameOver.gameOverOrderComplete->text,
                      fmt::format("{0} Order Complete", orders == 0 ? 0 : step));
            s->h.step(1, 0.05f);
        }
        s->h.step();
        EXPECT_EQ(ui->gameOver.gameOverOrderComplete->text, fmt::format("{0} Order Complete", orders));
    }
}

TEST_F(GameOverFixture, TheShareControlSharesTheResultPictureNamedByTheMillisecondAndSaysWhereItWent) {
    engine::setDeviceClock(s->world(), std::make_unique<engine::TestClock>(
        engine::LocalTime{2026, 10, 31, 12, 0, 5, 42}));
    auto share = std::make_unique<engine::TestShare>();
    engine::TestShare& shared = *share;
    engine::setShare(s->world(), std::move(share));
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home);
    shared.saved = std::string(home) + "/Pictures/brewmire-42.png";
    // What the capture would see: the share picture up, filled with this game.
    std::vector<std::string> seen;
    shared.whileSharing = [&] {
        SharePicture* picture = SharePicture::of(s->world());
        if (!picture || !picture->object().activeInHierarchy()) return;
        for (const char* part : {"Plaque/Orders", "Plaque/Rank Text", "Plaque/Date"})
            seen.push_back(picture->object().find(part)->get<engine::Label>()->text);
    };
    engine::SceneObject* pictureObject = s->world().find("Share Picture");
    ASSERT_NE(pictureObject, nullptr);
    EXPECT_FALSE(pictureObject->activeSelf());
    endGame();
    engine::SceneObject& control = *s->world().find("Canvas UI/Game Over Panel/Share");
    s->h.tap(control.worldPosition().xy());
    s->h.step();
    // Not before the frame of the tap has been drawn; and the tap is not a leave.
    EXPECT_TRUE(shared.requests.empty());
    s->h.step();
    ASSERT_EQ(shared.requests.size(), 1u);
    EXPECT_EQ(shared.requests[0].fileName, "brewmire-42");
    EXPECT_EQ(shared.requests[0].message,
              std::string("Lets play brewmire and show me how big your score is! ") + ui->share.shareLink);
    EXPECT_EQ(shared.requests[0].subject, "Trick or Treat!");
    const RoundResult result = gm->session().Result();
    ASSERT_TRUE(result.rank);
    EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(result.ordersCompleted), "Rank " + result.rank->name,
                                              "2026-10-31"}));
    EXPECT_FALSE(pictureObject->activeSelf()) << "the player never sees the share picture";
    s->h.step();
    std::string banner;
    s->world().forEachObject([&](engine::SceneObject& o) {
        if (auto* b = o.get<NotificationInGameScript>(); b && b->text) banner = b->text->text;
    });
    EXPECT_EQ(banner, "Saved to ~/Pictures/brewmire-42.png");
    EXPECT_TRUE(gm);
}

TEST_F(GameOverFixture, TheNewBestMarkWaitsForTheShell) {
    ASSERT_TRUE(ui->gameOver.gameOverNewBest);
    endGame();
    EXPECT_FALSE(ui->gameOver.gameOverNewBest->activeSelf());
    ui->ShowNewBest();
    EXPECT_TRUE(ui->gameOver.gameOverNewBest->activeInHierarchy());
}

// Back held to close the house advert card leads to the menu with the key still down: there
// it is no press (else the menu's quit window opens and one more press quits the game).
TEST(AdvertCard, ABackHeldWhileItClosesIsNoPressOnTheMenu) {
    {
        GameScene s(5, [](engine::World& w) {
            engine::setAdvertising(w, engine::makeAdvertising(w, "house"));
            engine::setLifecycle(w, std::make_unique<engine::TestLifecycle>());
        });
        ASSERT_TRUE(s.startFirstOrder());
        UiManager* ui = UiManager::of(s.world());
        s.gm().GameOver();
        ASSERT_TRUE(s.runUntil([&] { return ui->gameOverShown(); }, 5));
        engine::random::seed(seedDrawing(60));
        ui->gameOver.canvasUIGameOver->object().get<BlackScreenOnClick>()->Click();
        ASSERT_NE(s.world().find("House Advert"), nullptr) << "the advert card is up";
        s.world().input().pushAction(engine::Action::Back, true);
        ASSERT_TRUE(s.runUntil([&] { return s.world().sceneName() == "Main Menu"; }, 2));
        testing_support::expectHeldBackIsNoPressOnTheMenu(s.h);
    }
}

}  // namespace

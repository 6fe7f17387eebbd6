// The game's cards by keyboard: the pause menu and its options card, play itself (Space
// still takes), the game-over card and the advert's card, through the real window's events.
#include "focus/window_keys.hpp"

#include <algorithm>
#include <set>

#include "engine/platform/advertising.hpp"
#include "engine/ui/popup.hpp"
#include "game/game_manager.hpp"
#include "hud/ui_manager.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"
#include "engine/core/run_control.hpp"

namespace {

using focus_test::WindowKeys;

struct Game : WindowKeys {
    Game() : WindowKeys({"--scene", "Game", "--seed", "7"}) {}
    void SetUp() override {
        // A player who has had the first game's guidance.
        SaveLoad::Load();
        PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime = false;
        ASSERT_TRUE(SaveLoad::Save().ok());
        ASSERT_TRUE(start());
        // The first candy's card comes first: Enter closes it, as it did before any focus.
        ASSERT_TRUE(until([&] { return engine::Popup::firstOpen(world()) != nullptr; }, 10));
        frames(20);
        key(SDLK_RETURN);
        ASSERT_TRUE(until([&] { return gm() && gm()->session().currentState == GameManager::PLAY; }, 10));
    }
    void TearDown() override { engine::runControl::setSpeed(1); }
    GameManager* gm() {
        UiManager* hud = UiManager::of(world());
        return hud ? hud->gameManager.get() : nullptr;
    }
    UiManager& hud() { return *UiManager::of(world()); }
    // A loaded machine runs several steps a frame: an order long enough not to end while
    // the keys go round.
    void longOrder() {
        gm()->session().currentTimer = gm()->session().maxTimer = 600;
        gm()->SetHP(9);  // and a wrong take does not end it
    }
    static std::set<std::string> asSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }
};

TEST_F(Game, ThePauseMenuAndItsOptionsCardByKeys) {
    longOrder();
    key(SDLK_p);
    ASSERT_TRUE(until([&] { return hud().paused(); }));
    frames(30);  // the card fades in
    key(SDLK_TAB);
    const std::string pause = "Canvas UI/Pause Panel/";
    EXPECT_EQ(asSet(tabRound()), (std::set<std::string>{pause + "Resume", pause + "Restart", pause + "Options", pause + "Quit"}))
        << "the card's four entries and nothing of the game under it";
    ASSERT_TRUE(moveTo(pause + "Options", SDLK_DOWN)) << focused();
    key(SDLK_SPACE);  // Space presses too while no take control can be pressed
    ASSERT_TRUE(until([&] { return world().find("Canvas UI/Options Card/View Options")->activeInHierarchy(); }));
    frames(20);
    for (const auto& path : tabRound()) EXPECT_EQ(path.rfind("Canvas UI/Options Card/View Options/", 0), 0u) << path;
    key(SDLK_ESCAPE);
    ASSERT_TRUE(until([&] { return !world().find("Canvas UI/Options Card/View Options")->activeInHierarchy(); }));
    frame();
    EXPECT_EQ(focused(), pause + "Options");
    EXPECT_TRUE(hud().paused()) << "Escape closed the options card only";
    ASSERT_TRUE(moveTo(pause + "Resume", SDLK_UP)) << focused();
    key(SDLK_RETURN);
    EXPECT_TRUE(until([&] { return gm()->session().currentState == GameManager::PLAY; }));
}

TEST_F(Game, InPlaySpaceTakesWhateverHasTheFocus) {
    longOrder();
    key(SDLK_TAB);
    ASSERT_NE(focused(), "");
    auto* take = world().find("Take Button")->get<engine::Button>();
    auto* pauseButton = world().find("HUD/Pause Button")->get<engine::Button>();
    const int takes = take->clicks();
    ASSERT_TRUE(moveTo("HUD/Pause Button")) << focused();
    key(SDLK_SPACE);
    EXPECT_EQ(take->clicks(), takes + 1);
    EXPECT_EQ(pauseButton->clicks(), 0) << "Space went to the take control, not to the focused pause button";
    EXPECT_FALSE(hud().paused());
    // A gamepad's Start pauses whatever has the focus.
    pad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(until([&] { return hud().paused(); }));
}

TEST_F(Game, TheGameOverCardAndTheAdvertsCardByKeys) {
    engine::runControl::setSpeed(8);  // the first order's time runs out
    ASSERT_TRUE(until([&] { return hud().gameOverShown(); }, 30));
    engine::runControl::setSpeed(1);
    key(SDLK_TAB);
    const auto round = tabRound();
    EXPECT_TRUE(std::count(round.begin(), round.end(), "Canvas UI/Game Over Panel/Play Again")) << round.front();
    for (const auto& path : round) EXPECT_EQ(path.rfind("Canvas UI/Game Over Panel/", 0), 0u) << path;

    // The advert's own card takes the focus while it is up; its close control is all it has.
    engine::setAdvertising(world(), engine::makeAdvertising(world(), "house"));
    engine::advertising(world()).loadInterstitial("test");
    engine::advertising(world()).showInterstitial("test");
    frames(2);
    EXPECT_EQ(focused(), "House Advert/Close");
    EXPECT_EQ(tabRound(), std::vector<std::string>{"House Advert/Close"});
    key(SDLK_RETURN);
    frame();
    EXPECT_EQ(world().find("House Advert"), nullptr);
    EXPECT_EQ(focused().rfind("Canvas UI/Game Over Panel/", 0), 0u) << "back on the card: " << focused();
}

}  // namespace

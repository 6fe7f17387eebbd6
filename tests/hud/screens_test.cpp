// What the player sees of the order panel and the "New Item" popup in the game scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/advertising.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"
#include "game/game_scene.hpp"
#include "hud/rank_icon_sketch_script.hpp"
#include "hud/ui_manager.hpp"
#include "hud/ui_popup_new_item.hpp"

namespace {

using gametest::GameScene;

// Left and right edge of an object's picture on screen.
std::pair<float, float> screenSpan(const engine::SceneObject& o) {
    // The rectangle is in the object's own space, so both corners go through toWorld to pick up
    // the scale and position of the object and its parents. A mirrored object would swap left and
    // right, hence the min and max: first is never greater than second.
    const engine::Bounds2 r = o.get<engine::Image>()->localRect();
    const float left = o.toWorld({r.min().x, 0, 0}).x, right = o.toWorld({r.max().x, 0, 0}).x;
    return {std::min(left, right), std::max(left, right)};
}

// Each recipe gets a fresh scene. The popup that is already open is closed first, so that the one
// found after UnlockCandyNotif belongs to the candy under test.
TEST(NewItemPopup, EveryRecipeRowFitsTheCardWithoutOverlaps) {
    for (Candy::TYPE candy : {Candy::PEANUT_BUTTER, Candy::TEENY, Candy::HEDDY_S_LOAK}) {
        GameScene s(1);
        ASSERT_TRUE(s.loaded);
        s.h.step(2);
        ASSERT_TRUE(s.closePopup());
        s.gm().UnlockCandyNotif(&Candy::DATA[candy]);
        // Give the popup time to open and lay out its row; the spans below are read from the final
        // picture.
        s.h.step(30);
        engine::Popup* popup = s.openPopup();
        ASSERT_NE(popup, nullptr);
        auto* content = popup->content<UIPopupNewItem>();
        const auto card = screenSpan(*popup->object().find("Panel/Frame"));
        // A tenth of the card's width stays free on both sides: a card from 100 to 900 leaves 180
        // to 820 for the boxes.
        const float margin = 0.1f * (card.second - card.first);
        auto& row = content->goListContainer->children();
        ASSERT_EQ(row.size(), Candy::DATA[candy].basicIngredients.size());
        // Carries the right edge of the previous box, so the row's children must run from left to
        // right on screen. It starts at the card's edge, where the first box has no neighbour to
        // overlap.
        float lastRight = card.first;
        for (auto& box : row) {
            const auto span = screenSpan(*box);
            EXPECT_GE(span.first, card.first + margin) << Candy::DATA[candy].name;
            EXPECT_LE(span.second, card.second - margin) << Candy::DATA[candy].name;
            EXPECT_GE(span.first, lastRight) << Candy::DATA[candy].name;
            lastRight = span.second;
        }
    }
}

// Counterpart of the test above: three ingredients fit as they are, so the container must keep its
// scale of 1.9. The popup read here is the one the scene has open after two steps, with no unlock
// asked for.
TEST(NewItemPopup, AShortRecipeKeepsItsDesignedSize) {
    GameScene s(1);
    ASSERT_TRUE(s.loaded);
    s.h.step(2);
    auto* content = s.openPopup()->content<UIPopupNewItem>();
    ASSERT_EQ(content->goListContainer->children().size(), 3u);
    EXPECT_FLOAT_EQ(content->goListContainer->localScale.x, 1.9f);
}

// Follows one order of two ingredients from before it starts until it is complete, with a step
// after each change so that the panel can catch up.
TEST(OrderPanel, BubbleRewardAndIngredientsLeftShowOnlyWithARequest) {
    GameScene s(3);
    ASSERT_TRUE(s.loaded);
    s.h.step(2);
    engine::SceneObject& bubble = *s.world().find("Order Panel/Speech Bubble");
    engine::SceneObject& reward = *s.world().find("Order Panel/Reward");
    // Behind the start popup the panel has nothing to say yet.
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_FALSE(reward.activeSelf());

    ASSERT_TRUE(s.startFirstOrder());
    s.h.step();
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_TRUE(reward.activeSelf());
    EXPECT_TRUE(bubble.get<engine::Animator>()->isPlaying());

    // Beside the one recipe box: how many ingredients are still to go.
    GameManager& gm = s.gm();
    // Held by reference and read again after each step, so the same label has to change its text.
    const engine::Label& remaining = *UiManager::of(gm.world())->counters.orderRemainingText;
    EXPECT_EQ(remaining.text, "2 left");
    // The front of the list is looked up anew for each call, because an accepted ingredient leaves
    // the list.
    gm.PutIngredient(gm.session().currentOrder->ingredients.front());
    s.h.step();
    EXPECT_EQ(remaining.text, "1 left");
    gm.PutIngredient(gm.session().currentOrder->ingredients.front());
    s.h.step();
    // With nothing left the label goes blank instead of reading "0 left", and the panel hides
    // again with the finished order.
    EXPECT_EQ(remaining.text, "");
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_FALSE(reward.activeSelf());
}

TEST(OrderPanel, ACompletedOrderThanksThePlayerAndShowsTheStonesGained) {
    for (int reward : {0, 4}) {
        GameScene s(3);
        ASSERT_TRUE(s.startFirstOrder());
        GameManager& gm = s.gm();
        UiManager& ui = *UiManager::of(gm.world());
        // Overwrites the reward of the running order. This has to come before the last ingredient
        // goes in, because completing the order is what pays it out.
        gm.session().currentOrder->rewardMagicStone = reward;
        // Completing an order can change or clear currentOrder, so the pointer and the list are
        // both tested again before every front(), which is undefined on an empty list.
        while (gm.session().currentOrder && !gm.session().currentOrder->ingredients.empty())
            gm.PutIngredient(gm.session().currentOrder->ingredients.front());
        // No step in between: the effects have to start within the PutIngredient call that
        // completes the order.
        EXPECT_TRUE(ui.orderCompleteFx->isPlaying()) << reward;
        // Nothing gained, nothing to count.
        EXPECT_EQ(ui.stoneGainFx->isPlaying(), reward > 0) << reward;
        if (reward > 0) {
            EXPECT_EQ(ui.stoneGainText->text, "+4");
        }
    }
}

TEST(TimerBar, WarnsWhenTimeRunsShortAndCalmsWithTheNextOrder) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    UiManager& ui = *UiManager::of(gm.world());
    // Taken before the warning can set in, as the colour the bar must return to at the end.
    const engine::Color calm = ui.counters.timerUI->color;
    s.h.step();
    EXPECT_FALSE(ui.hurrying());
    // The warning is checked by the share of time left, not by seconds: with a maxTimer of 5 the
    // wait ends once currentTimer is below 1.5. It has to end before the timer reaches zero and
    // the game is over.
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentTimer / gm.session().maxTimer < 0.3f; }, 6));
    s.h.step();
    EXPECT_TRUE(ui.hurrying());
    EXPECT_EQ(ui.counters.timerUI->color, ui.counters.hurryColor);
    EXPECT_TRUE(ui.counters.timerBarAnimator->isPlaying());

    // Completes the order without stepping, so no more time runs off while the ingredients go in.
    // The step after it lets the bar react.
    while (gm.session().currentOrder && !gm.session().currentOrder->ingredients.empty())
        gm.PutIngredient(gm.session().currentOrder->ingredients.front());
    s.h.step();
    EXPECT_FALSE(ui.hurrying());
    EXPECT_EQ(ui.counters.timerUI->color, calm);
}

// Two kinds of feedback are checked: the take button shrinks through its scale, while the pause
// and resume buttons fire an animator trigger.
TEST(Controls, TheOnScreenButtonsShowTheirPress) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    engine::SceneObject& take = *s.world().find("Take Button");
    // The tap position comes from the button itself, so moving the button in the layout does not
    // break the test.
    s.h.tap(take.worldPosition().xy());
    s.h.step(3);
    EXPECT_LT(take.localScale.x, 1.0f);
    s.h.run(0.3f);
    EXPECT_FLOAT_EQ(take.localScale.x, 1.0f);
    // Pausing and resuming: both controls take the press.
    for (const char* path : {"HUD/Pause Button", "Canvas UI/Pause Panel/Resume"}) {
        // The order of the two paths matters: pressing the pause button brings up the panel that
        // holds the resume button.
        engine::SceneObject& button = *s.world().find(path);
        s.h.tap(button.worldPosition().xy());
        s.h.step();
        EXPECT_EQ(button.get<engine::Animator>()->currentTrigger(), "Pressed") << path;
        // The pause screen takes presses once it has faded in.
        s.h.run(0.35f);
    }
}

TEST(GameOverScreen, ShowsWhatHappenedThenCountsAndOnlyThenTakesATap) {
    GameScene s(5);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    UiManager& ui = *UiManager::of(gm.world());
    // Seven finished orders give the counter something to count up to. The rank is worked out
    // again afterwards, because the badge is compared with currentRank further down.
    gm.session().currentOrderComplete = 7;
    gm.CalculateRank();
    const Ingredient::TYPE next = gm.session().currentOrder->ingredients.front();
    // Any ingredient but the next one ends the game. WORM serves unless the order wants it now, in
    // which case GRASS does.
    const Ingredient::TYPE wrong = next == Ingredient::WORM ? Ingredient::GRASS : Ingredient::WORM;
    ASSERT_NE(s.tapWhenRiding(wrong, 20), nullptr);
    ASSERT_EQ(gm.session().currentState, GameManager::GAMEOVER);
    EXPECT_EQ(ui.gameOver.gameOverReason->text, "Wrong ingredient!");
    // The session already holds 7, but the label starts from 0 and only gets there while the
    // screen comes in.
    EXPECT_EQ(ui.gameOver.gameOverOrderComplete->text, "0 Order Complete");
    // The flight into the cauldron stays in view before the screen darkens.
    EXPECT_TRUE(ui.gameOver.canvasUIGameOver->shown());
    EXPECT_FLOAT_EQ(ui.overlay.blackUI->opacity(), 0);

    // Taps and the pause control do nothing while the screen is still coming in.
    engine::Ref<GameManager> old(&gm);
    s.h.tap({540, 960});
    s.h.press(engine::Action::Pause);
    s.h.step(2);
    // This must stop the test on failure: if the tap had restarted the game, gm and ui would refer
    // to destroyed objects in the lines below.
    ASSERT_TRUE(old);
    EXPECT_EQ(gm.session().currentState, GameManager::GAMEOVER);
    EXPECT_FALSE(ui.pauseScreen.canvasUIPause->shown());

    ASSERT_TRUE(s.runUntil([&] { return ui.gameOverShown(); }, 5));
    EXPECT_EQ(ui.gameOver.gameOverOrderComplete->text, "7 Order Complete");
    EXPECT_FLOAT_EQ(ui.overlay.blackUI->opacity(), 1);
    EXPECT_FLOAT_EQ(ui.gameOver.canvasUIGameOver->opacity(), 1);
    const engine::SceneObject& badges = *ui.gameOver.gameOverRankIcon->container;
    // Exactly one badge may be alive. It also guards the front() below against an empty container.
    ASSERT_EQ(gametest::liveChildren(badges), 1u);
    EXPECT_EQ(badges.children().front()->name, gm.session().currentRank->name + " Sketch");

    // The tap that was ignored before now leaves the screen. The old GameManager is destroyed with
    // its scene and the Ref turns empty, so gm and ui must not be used from here on.
    s.h.tap({540, 960});
    s.h.step(2);
    EXPECT_FALSE(old);
}

// No ingredient is ever put in, so the order's timer is what ends the game.
TEST(GameOverScreen, SaysWhenTimeRanOut) {
    GameScene s(2);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::GAMEOVER; }, 7));
    EXPECT_EQ(UiManager::of(gm.world())->gameOver.gameOverReason->text, "Time ran out!");
}

}  // namespace

namespace {

// Top edge on screen of an object's picture.
float screenTop(const engine::SceneObject& o) {
    // Takes the upper edge as it is, without the min and max of screenSpan, so it holds for
    // objects that are not flipped vertically.
    const engine::Bounds2 r = o.get<engine::Image>()->localRect();
    return o.toWorld({0, r.max().y, 0}).y;
}

TEST(SafeArea, WhileABannerIsUpTheHudKeepsClearOfIt) {
    // Filled by the setup callback below. The world owns the object, so the pointer is good only
    // as long as the scene in the inner block lives.
    engine::TestAdvertising* test = nullptr;
    {
        gametest::GameScene s(3, [&](engine::World& w) {
            auto made = std::make_unique<engine::TestAdvertising>();
            test = made.get();
            engine::setAdvertising(w, std::move(made));
        });
        engine::TestAdvertising& ads = *test;
        ASSERT_TRUE(s.startFirstOrder());
        ASSERT_TRUE(ads.banner);
        // The house banner is 120 high at the top of the screen.
        const float bannerBottom = engine::World::kScreen.y - 120;
        engine::SceneObject& timer = *s.world().find("HUD/Timer Bar");
        engine::SceneObject& panel = *s.world().find("Order Panel");
        EXPECT_LE(screenTop(timer), bannerBottom);
        for (const char* piece : {"HUD/Stone Counter", "HUD/Pause Button", "HUD/Health Slot"})
            EXPECT_LT(screenTop(*s.world().find(piece)), screenTop(timer) - 40) << piece;
        // The order panel makes room; the cauldron below it stays where it is.
        EXPECT_LT(screenTop(panel), screenTop(*s.world().find("HUD/Stone Counter")));
        const float withBanner = timer.worldPosition().y;
        // Hiding the banner must undo the shift on the next step: the timer bar rises by the
        // banner's full 120 and the panel is back at scale 1.
        ads.hideBanner();
        s.h.step();
        EXPECT_FLOAT_EQ(timer.worldPosition().y, withBanner + 120);
        EXPECT_FLOAT_EQ(panel.localScale.x, 1);
    }
}

}  // namespace

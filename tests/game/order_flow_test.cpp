// The game scene from its start: the start popup, the first order, delivery by tap and by
// the take control, completion and the next order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "conveyor/ingredient_selector_trigger.hpp"
#include "conveyor/order_ingredients_box.hpp"
#include "engine/physics/zone.hpp"
#include "engine/ui/animator.hpp"
#include "game/game_object_collections.hpp"
#include "game_scene.hpp"
#include "hud/rank_script.hpp"
#include "hud/ui_manager.hpp"
#include "hud/ui_popup_new_item.hpp"

namespace {

using gametest::GameScene;
using I = Ingredient;

using gametest::liveChildren;

// The first order waits for the popup to be closed, not for a length of time. The test follows
// that gate from the idle start through the closing of the card to the running order, and checks
// at each stage what the session holds and what the panel shows.
TEST(GameFlow, FirstOrderArrivesOnlyAfterTheStartPopupCloses) {
    GameScene s(7);
    ASSERT_TRUE(s.loaded);
    // Three seconds are far more than the incoming order's half second, so an order that ignored
    // the open popup would have arrived by now.
    s.h.run(3);
    GameManager& gm = s.gm();
    UiManager& hud = *UiManager::of(s.world());
    EXPECT_EQ(gm.session().currentState, GameManager::PREPARE);
    EXPECT_EQ(gm.session().currentOrder, nullptr);
    EXPECT_FALSE(s.h.logged("New Order"));
    // The conveyor fills with the starter candy's ingredients meanwhile.
    EXPECT_FALSE(s.ridingOnScreen().empty());
    // The starter candy's ingredients are unlocked before its card is closed, which is what allows
    // the conveyor to fill behind the popup.
    std::vector<I::TYPE> unlocked;
    for (auto* i : gm.session().listUnlockedIngredients) unlocked.push_back(i->type);
    EXPECT_EQ(unlocked, (std::vector<I::TYPE>{I::GRASS, I::OLD_BRANCH, I::WORM}));

    engine::Popup* popup = s.openPopup();
    ASSERT_NE(popup, nullptr);
    auto labels = popup->labels();
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text, "New Candy");
    EXPECT_EQ(labels[1]->text, "Peanut Butter");
    auto* content = popup->content<UIPopupNewItem>();
    ASSERT_NE(content, nullptr);
    // The container holds one icon made for this candy, while the template it comes from stays
    // hidden. Children marked for destruction are left out of the count because they linger until
    // the end of the frame.
    EXPECT_EQ(liveChildren(*content->goIconContainer), 1u);
    EXPECT_FALSE(content->goIcon->activeSelf());
    std::vector<I::TYPE> boxes;
    // Each child of the list must carry an ingredient box, since the result of get is used without
    // a check. The comparison covers the order of the boxes as well as their types.
    for (auto& child : content->goListContainer->children())
        boxes.push_back(child->get<OrderIngredientsBox>()->ingredient->type);
    EXPECT_EQ(boxes, Candy::DATA[Candy::PEANUT_BUTTER].basicIngredients);

    ASSERT_TRUE(s.closePopup());
    // The order exists and its maximum time is set as soon as the popup has gone, one state before
    // its clock starts to run.
    EXPECT_EQ(gm.session().currentState, GameManager::INCOMING_QUEST);
    ASSERT_NE(gm.session().currentOrder, nullptr);
    EXPECT_EQ(gm.session().currentOrder->candy->type, Candy::PEANUT_BUTTER);
    EXPECT_EQ(gm.session().currentOrder->ingredients.size(), 2u);
    EXPECT_FLOAT_EQ(gm.session().currentOrder->timer, 6);
    EXPECT_FLOAT_EQ(gm.session().maxTimer, 6);
    auto texts = s.h.log.texts();
    auto first = std::find(texts.begin(), texts.end(), "New Order");
    ASSERT_NE(first, texts.end());
    // The search starts from the first match instead of the beginning of the log, so it also
    // proves that the finishing message comes after the opening one.
    EXPECT_NE(std::find(first, texts.end(), "New Order >> Done >> Otw Resolve"), texts.end());
    // The panel still shows nothing during the half second of the incoming order.
    EXPECT_EQ(liveChildren(*hud.panel.orderCandyContainer), 0u);

    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::PLAY; }, 0.6f));
    EXPECT_FLOAT_EQ(gm.session().currentTimer, 6);
    EXPECT_EQ(gm.session().currentRank, &Rank::Get(Rank::F));
    EXPECT_EQ(liveChildren(*hud.panel.orderCandyContainer), 1u);
    EXPECT_EQ(liveChildren(*hud.panel.orderCharacterContainer), 1u);
    // A box is built for each of the two ingredients, but only the first is switched on: the
    // player sees just the ingredient that is due.
    ASSERT_EQ(hud.panel.listOrderIngredientsObj.size(), 2u);
    EXPECT_TRUE(hud.panel.listOrderIngredientsObj[0]->object().activeSelf());
    EXPECT_FALSE(hud.panel.listOrderIngredientsObj[1]->object().activeSelf());
    EXPECT_EQ(hud.panel.orderMagicStoneText->text, std::to_string(gm.session().currentOrder->rewardMagicStone));
    EXPECT_EQ(hud.panel.orderDescriptionText->text, gm.session().currentOrder->description);
    EXPECT_EQ(hud.panel.rankScript->rank, &Rank::Get(Rank::F));
}

TEST(GameFlow, TheControllerFindsItsTemplatesAndHudByFallback) {
    GameScene s(1);
    ASSERT_TRUE(s.loaded);
    GameManager& gm = s.gm();
    // Compares addresses, so the controller must use the very components that sit on the tagged
    // object and not equal copies of them.
    EXPECT_EQ(gm.collections.get(),
              s.world().findWithTag("GameController")->get<GameObjectCollections>());
    EXPECT_EQ(&gm.view(), static_cast<GameView*>(gm.object().get<UiManager>()));
}

// Plays one order with two planned mistakes and a repeated ingredient, using taps on moving items.
// Two guards pay for the two mistakes, so the single life must still be there at the end.
TEST(GameFlow, RightWrongAndRepeatedIngredientsByTap) {
    GameScene s(11);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    UiManager& hud = *UiManager::of(s.world());
    gm.session().currentOrder->ingredients = {I::GRASS, I::WORM, I::GRASS};
    // The panel was built from the order's original recipe, so it has to be rebuilt after the list
    // is replaced; otherwise its boxes would not match what is judged.
    GameManagerTestAccess::ApplyOrderUI(gm);
    gm.session().activeBuffs.Apply(ActiveBuff(Buff::GUARD));
    gm.session().activeBuffs.Find(Buff::GUARD)->stack = 2;
    gm.session().currentTimer = gm.session().maxTimer = 600;  // time is not what this test is about

    // WORM first is wrong: the guard takes the hit, the recipe stays.
    engine::Ref<IngredientsMover> worm = s.tapWhenRiding(I::WORM);
    ASSERT_TRUE(worm);
    // A wrong item flies to the cauldron just as a right one does. The judgement falls at the tap,
    // and only the water's reaction on landing shows the difference.
    EXPECT_EQ(worm->currentState(), IngredientsMover::MOVE_TO_CAULDRON);
    EXPECT_EQ(gm.session().activeBuffs.Find(Buff::GUARD)->stack, 1);
    EXPECT_EQ(gm.session().currentChance, 1);
    EXPECT_EQ(gm.session().currentOrder->ingredients, (std::vector<I::TYPE>{I::GRASS, I::WORM, I::GRASS}));
    // The flight takes 0.4 seconds, so the wait runs slightly past the landing, when the animator
    // gets its trigger.
    s.h.run(0.45f);
    EXPECT_EQ(gm.belt->waterDropAnimator->currentTrigger(), "Failed");

    ASSERT_NE(s.tapWhenRiding(I::GRASS), nullptr);
    EXPECT_EQ(gm.session().currentOrder->ingredients, (std::vector<I::TYPE>{I::WORM, I::GRASS}));
    ASSERT_EQ(hud.panel.listOrderIngredientsObj.size(), 2u);
    // The delivered GRASS has left the panel and WORM has moved to the front, where its box is now
    // switched on.
    EXPECT_EQ(hud.panel.listOrderIngredientsObj[0]->ingredient->type, I::WORM);
    EXPECT_TRUE(hud.panel.listOrderIngredientsObj[0]->object().activeSelf());
    s.h.run(0.45f);
    EXPECT_EQ(gm.belt->waterDropAnimator->currentTrigger(), "Splash");
    EXPECT_EQ(gm.belt->waterEffectAnimator->currentTrigger(), "Right");

    // A second GRASS is wrong while WORM is next.
    ASSERT_NE(s.tapWhenRiding(I::GRASS), nullptr);
    // GRASS is still in the recipe, but behind WORM, so this tap uses the second guard and leaves
    // both entries in place.
    EXPECT_EQ(gm.session().activeBuffs.Find(Buff::GUARD)->stack, 0);
    EXPECT_EQ(gm.session().currentOrder->ingredients.size(), 2u);

    ASSERT_NE(s.tapWhenRiding(I::WORM), nullptr);
    ASSERT_NE(s.tapWhenRiding(I::GRASS), nullptr);
    EXPECT_EQ(gm.session().currentState, GameManager::REWARDING_QUEST);
    EXPECT_EQ(gm.session().currentOrderComplete, 1);
    EXPECT_EQ(gm.session().currentChance, 1);
    EXPECT_EQ(gm.session().currentOrder, nullptr);
    EXPECT_TRUE(hud.panel.listOrderIngredientsObj.empty());

    // One second later the next order comes in, and after its half second it is in play.
    ASSERT_TRUE(s.runUntil([&] { return gm.session().currentState == GameManager::PLAY; }, 1.6f));
    EXPECT_NE(gm.session().currentOrder, nullptr);
    // One completed order is not enough for rank E, which begins at two, so the rank is still F.
    EXPECT_EQ(gm.session().currentRank, &Rank::Get(Rank::F));
}

TEST(GameFlow, AnUnusableDataFolderIsLoggedAndTheGamePlaysOn) {
    // A folder below a regular file can never be made: the save cannot be opened or created.
    engine::TestDataFolder scratch;
    const auto blocker = scratch.path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    // This form of the scene does not write a returning player's save first; in a folder that
    // cannot be made, that save would fail and fail the test with it. The scratch folder is
    // declared earlier and so outlives the scene.
    GameScene s(4, blocker / "brewmire");
    ASSERT_TRUE(s.loaded);
    const auto& lines = s.h.log.lines();
    auto failure = std::find_if(lines.begin(), lines.end(), [](auto& l) {
        // Searching backwards from position 0 can match only at the start of the text, so this
        // tests for a prefix and leaves the rest of the message open.
        return l.text.rfind("Player progress not loaded: ", 0) == 0;
    });
    ASSERT_NE(failure, lines.end());
    EXPECT_EQ(failure->level, engine::LogLevel::Error);
    EXPECT_TRUE(s.startFirstOrder());
    EXPECT_EQ(s.gm().session().currentOrder->candy->type, Candy::PEANUT_BUTTER);
}

TEST(GameFlow, AWrongIngredientOnTheLastLifeEndsTheGame) {
    GameScene s(5);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    const I::TYPE next = gm.session().currentOrder->ingredients.front();
    // Both candidates belong to the starter candy, so either can turn up on the conveyor. WORM is
    // used unless it is due, in which case GRASS is.
    const I::TYPE wrong = next == I::WORM ? I::GRASS : I::WORM;
    ASSERT_NE(s.tapWhenRiding(wrong, 20), nullptr);
    EXPECT_EQ(gm.session().currentState, GameManager::GAMEOVER);
    EXPECT_EQ(gm.session().currentChance, 0);
    EXPECT_EQ(gm.session().currentOrderComplete, 0);
    EXPECT_TRUE(UiManager::of(gm.world())->gameOver.canvasUIGameOver->shown());
    EXPECT_EQ(UiManager::of(gm.world())->gameOver.gameOverOrderComplete->text, "0 Order Complete");
    // The conveyor goes on after the end.
    engine::Ref<engine::SceneObject> newest = gm.spawner.lastSpawnIngredientBox;
    // Within a second at least one new item must have been spawned, which makes the remembered
    // newest box an old one.
    s.h.run(1);
    EXPECT_FALSE(gm.spawner.lastSpawnIngredientBox == newest);
    // A tap on the game-over screen, once its reveal has played, leads back to the menu.
    ASSERT_TRUE(s.runUntil([&] { return UiManager::of(gm.world())->gameOverShown(); }, 5));
    // The handle becomes empty when the controller is destroyed with its scene. After the steps
    // below, gm refers to an object that has gone, so the test asks the handle and the world
    // instead.
    engine::Ref<GameManager> old(&gm);
    s.h.tap({540, 1500});
    s.h.step(2);
    EXPECT_FALSE(old);
    EXPECT_EQ(s.world().sceneName(), "Main Menu");
}

TEST(GameFlow, TheTakeControlTakesTheOldestItemInTheSelectorZone) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    gm.session().currentTimer = gm.session().maxTimer = 600;
    gm.session().activeBuffs.Apply(ActiveBuff(Buff::GUARD));
    // The oldest item in the zone may well be a wrong one, and the guard keeps the game running
    // whichever it is.
    gm.session().activeBuffs.Find(Buff::GUARD)->stack = 100;
    IngredientSelectorTrigger& zone = *gm.ingredientSelectorTrigger;
    ASSERT_TRUE(s.runUntil([&] { return zone.listIngredientOnTrigger.size() >= 1; }, 5));
    engine::SceneObject* oldest = zone.listIngredientOnTrigger.front().get();
    auto* mover = oldest->get<IngredientsMover>();
    // The item's type, the ingredient due and the recipe's length are read before the control is
    // pressed, because the delivery changes the recipe.
    const I::TYPE type = mover->ingredientScript->type;
    const I::TYPE next = gm.session().currentOrder->ingredients.front();
    const auto before = gm.session().currentOrder->ingredients.size();

    s.h.press(engine::Action::Take);
    s.h.step();
    EXPECT_EQ(mover->currentState(), IngredientsMover::MOVE_TO_CAULDRON);
    // The item leaves the conveyor's group for the world canvas, so it no longer travels with the
    // other items while it flies.
    EXPECT_EQ(oldest->parent(), gm.belt->canvasWorldSpace.get());
    // Both outcomes are accepted: the recipe gets one shorter if the item was the one due, and
    // keeps its length if it was not.
    EXPECT_EQ(gm.session().currentOrder->ingredients.size(), type == next ? before - 1 : before);
    // It lands in the cauldron's drop zone 0.4 s later and is gone.
    engine::Ref<engine::SceneObject> ref(oldest);
    engine::Vec3 last;
    int frames = 0;
    // The position is stored before each step because the item can vanish during it, and then
    // there is nothing left to ask. The limit of 60 frames ends the loop if the item never lands.
    while (ref && frames < 60) {
        last = ref->worldPosition();
        s.h.step();
        ++frames;
    }
    EXPECT_FALSE(ref);
    // At 60 frames a second, 0.4 seconds are 24 frames; one frame either way is allowed for
    // rounding of the time steps.
    EXPECT_NEAR(frames, 24, 1);
    engine::Bounds2 drop = gm.belt->ingredientsDropPoint->get<engine::Zone2D>()->bounds();
    drop.extents =
        drop.extents + engine::Vec2{4, 4};  // the last frame seen is just short of landing
    EXPECT_TRUE(drop.contains(last.xy())) << last.x << "," << last.y;
}

}  // namespace

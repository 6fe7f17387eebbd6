// What an order's reward does on the HUD: stones that fly to the counter and raise it to the
// game's total, and a buff that flies into its indicator under a banner naming it.
#include <gtest/gtest.h>

#include "engine/scene/resources.hpp"
#include "engine/tween/tween.hpp"
#include "game/game_object_collections.hpp"
#include "game/game_scene.hpp"
#include "hud/buff_script.hpp"
#include "hud/got_buff_animation_script.hpp"
#include "hud/notification_in_game_script.hpp"
#include "hud/ui_manager.hpp"

namespace {

using gametest::GameScene;

// Feeds the order its own front ingredient until the list is empty or there is no current order.
// The order is read again on each turn, and the loop ends only if each PutIngredient uses up an
// ingredient or takes the order away.
void completeOrder(GameManager& gm) {
    while (gm.session().currentOrder && !gm.session().currentOrder->ingredients.empty())
        gm.PutIngredient(gm.session().currentOrder->ingredients.front());
}

// Finds stones by object name among the direct children of the belt's world-space canvas.
// Destroyed ones may still be listed there, so they are skipped. The pointers own nothing: use
// them before stepping the scene further.
std::vector<engine::SceneObject*> flyingStones(GameScene& s) {
    std::vector<engine::SceneObject*> out;
    for (auto& c : s.gm().belt->canvasWorldSpace->children())
        if (c->name == "Magic Stone" && !c->destroyed()) out.push_back(c.get());
    return out;
}

TEST(StoneFlight, TheCounterRisesAsStonesLandAndEndsOnTheTotal) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    UiManager& ui = *UiManager::of(gm.world());
    // The round and the HUD start from the same 12, so the only gain left to show is the order's
    // 5, and 12 + 5 = 17.
    gm.session().currentMagicStone = ui.currentMagicStoneUI = 12;
    gm.session().currentOrder->rewardMagicStone = 5;
    completeOrder(gm);
    ASSERT_EQ(gm.session().currentMagicStone, 17);
    // The round has its new total at once, while the HUD's number waits for the stones to land.
    EXPECT_EQ(ui.currentMagicStoneUI, 12);
    s.h.step();
    const auto stones = flyingStones(s);
    ASSERT_EQ(stones.size(), 5u);
    const engine::Vec3 start = ui.orderRewardStartPoint->worldPosition();
    EXPECT_NEAR(stones[0]->worldPosition().x, start.x, 200);
    // Scattered around the reward, then home to the counter's icon.
    s.h.run(0.9f);
    // Holds the counter's value now and then each different value, so three entries mean at least
    // two separate rises after this point. As equal values are never stored, the strict comparison
    // below fails only if the counter drops.
    std::vector<int> seen{ui.currentMagicStoneUI};
    for (int i = 0; i < 90; ++i) {
        s.h.step();
        if (ui.currentMagicStoneUI != seen.back()) seen.push_back(ui.currentMagicStoneUI);
    }
    EXPECT_EQ(ui.currentMagicStoneUI, 17);
    EXPECT_EQ(ui.counters.magicStoneText->text, "17");
    EXPECT_GE(seen.size(), 3u) << "the counter rises part by part";
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_EQ(ui.stonesInFlight(), 0);
    s.h.step();
    EXPECT_TRUE(flyingStones(s).empty());
}

// CollectResources takes the new total, not the gain. The second call must therefore add 45 - 30 =
// 15, even though the shown counter lags behind the first total; adding the full 45 to the 30
// under way would end on 75.
TEST(StoneFlight, AGainWhileStonesFlyIsCountedOnce) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    UiManager& ui = *UiManager::of(s.gm().world());
    ui.CollectResources(UiManager::MAGIC_STONE, 30);
    s.h.run(0.5f);
    ui.CollectResources(UiManager::MAGIC_STONE, 45);
    // The same total again adds nothing.
    ui.CollectResources(UiManager::MAGIC_STONE, 45);
    // The peak is kept because a counter that overshot and was then set back to 45 would pass a
    // check of its last value alone.
    std::int32_t most = 0;
    for (int i = 0; i < 240; ++i) {
        s.h.step();
        most = std::max(most, ui.currentMagicStoneUI);
    }
    EXPECT_EQ(most, 45);
    EXPECT_EQ(ui.currentMagicStoneUI, 45);
}

// A stone that cannot be made lands at once; it must not take the place of one in flight.
TEST(StoneFlight, AStoneThatCannotFlyDoesNotMakeTheCounterOvershoot) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    UiManager& ui = *UiManager::of(s.gm().world());
    ui.CollectResources(UiManager::MAGIC_STONE, 30);
    ASSERT_EQ(ui.stonesInFlight(), 30);
    // This template is present but has nothing in it to build, unlike the null template of the
    // next test. The swap comes after the first 30 stones have left, so only the next 15 fail.
    s.gm().collections->magicStone =
        std::make_shared<const engine::Template>(engine::Template{"Broken", nlohmann::json::array()});
    ui.CollectResources(UiManager::MAGIC_STONE, 45);
    // The 15 failed stones are not counted as flying: still 30, not 45.
    EXPECT_EQ(ui.stonesInFlight(), 30);
    std::int32_t most = 0;
    for (int i = 0; i < 240; ++i) {
        s.h.step();
        most = std::max(most, ui.currentMagicStoneUI);
    }
    EXPECT_EQ(most, 45);
    EXPECT_EQ(ui.currentMagicStoneUI, 45);
}

TEST(StoneFlight, WithoutAStoneTemplateOrAGainTheCounterTakesTheTotalAtOnce) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    UiManager& ui = *UiManager::of(s.gm().world());
    // The shown number is set by hand to equal the total passed next, which makes a gain of zero;
    // the later 40 is a real gain of 23 with no template to fly it.
    ui.currentMagicStoneUI = 17;
    ui.CollectResources(UiManager::MAGIC_STONE, 17);
    EXPECT_EQ(ui.currentMagicStoneUI, 17);
    EXPECT_EQ(ui.stonesInFlight(), 0);
    s.gm().collections->magicStone = nullptr;
    ui.CollectResources(UiManager::MAGIC_STONE, 40);
    s.h.step();
    EXPECT_EQ(ui.counters.magicStoneText->text, "40");
    EXPECT_TRUE(flyingStones(s).empty());
}

TEST(GotBuff, AnOrderPayingABuffFliesItIntoItsIndicatorUnderABanner) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    // The reward has to be on the order before its last ingredient goes in, since completing the
    // order is what pays it. The 8 set below is the number the banner must show.
    gm.session().currentOrder->rewardBuff = std::make_unique<ActiveBuff>(Buff::TIME_SLOW);
    gm.session().currentOrder->rewardBuff->stackTime = 8;
    completeOrder(gm);
    s.h.step();
    auto& flyIns = gm.groupGotBuffContainer->children();
    ASSERT_EQ(flyIns.size(), 1u);
    auto* flyIn = flyIns[0]->get<GotBuffAnimationScript>();
    ASSERT_NE(flyIn, nullptr);
    EXPECT_EQ(flyIn->buff, &Buff::Get(Buff::TIME_SLOW));
    EXPECT_EQ(flyIn->container->children().size(), 1u);
    NotificationInGameScript* banner = nullptr;
    s.world().forEachObject([&](engine::SceneObject& o) {
        if (auto* b = o.get<NotificationInGameScript>()) banner = b;
    });
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text->text, "Time Slow! 8 s of slow clock");

    // It pops up, slides into the time slow indicator and goes.
    const engine::Vec3 slot = UiManager::of(gm.world())->IndicatorFor(Buff::TIME_SLOW)->object().worldPosition();
    // Both objects are held through Ref because the fly-in is destroyed during the runs below, and
    // a Ref then tests false where a raw pointer would dangle.
    engine::Ref<engine::SceneObject> flying(&flyIn->object());
    engine::Ref<engine::SceneObject> container(flyIn->container.get());
    s.h.run(0.7f);
    ASSERT_TRUE(container);
    EXPECT_NEAR(container->worldPosition().x, slot.x, 1);
    EXPECT_NEAR(container->worldPosition().y, slot.y, 1);
    s.h.run(0.2f);
    EXPECT_FALSE(flying);
}

// The HUD hears the buff from the round itself: what the order paid, not what is in force.
TEST(GotBuff, TheBannerNamesWhatTheOrderPaidNotWhatIsStacked) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    ActiveBuff already(Buff::TIME_SLOW);
    already.stackTime = 5;
    gm.session().ApplyBuff(&already);
    ActiveBuff paid(Buff::TIME_SLOW);
    paid.stackTime = 8;
    gm.session().ApplyBuff(&paid);
    // The 5 already in force and the 8 just paid leave a stack above 8, so a banner that read the
    // stack could not say 8.
    EXPECT_GT(gm.session().activeBuffs.Find(Buff::TIME_SLOW)->stackTime, 8);
    std::vector<std::string> banners;
    s.world().forEachObject([&](engine::SceneObject& o) {
        // The first ApplyBuff may have left a banner of its own, so all live ones are gathered and
        // the last one met is checked.
        if (auto* b = o.get<NotificationInGameScript>(); b && b->text && !o.destroyed()) banners.push_back(b->text->text);
    });
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners.back(), "Time Slow! 8 s of slow clock");
}

TEST(GotBuff, MoveToSlotSlidesTheContainerInAFifthOfASecond) {
    GameScene s(3);
    ASSERT_TRUE(s.startFirstOrder());
    UiManager& ui = *UiManager::of(s.gm().world());
    engine::SceneObject& host = s.world().create("Fly-in", s.gm().groupGotBuffContainer.get());
    host.localPosition = {200, 300, 0};
    engine::SceneObject& box = s.world().create("Container", &host);
    auto& flyIn = host.add<GotBuffAnimationScript>();
    flyIn.container = &box;
    // Without a buff it stays.
    flyIn.MoveToSlot();
    // Longer than the 0.2 s slide, so a move started without a buff would have shown by now.
    s.h.run(0.3f);
    EXPECT_EQ(box.localPosition.x, 0);
    flyIn.SetBuff(&Buff::Get(Buff::TIME_SLOW));
    flyIn.MoveToSlot();
    s.h.run(0.1f);
    const engine::Vec3 slot = ui.IndicatorFor(Buff::TIME_SLOW)->object().worldPosition();
    // The box starts on its host at x 200, so after half the slide it must lie strictly between
    // there and the slot.
    EXPECT_GT(box.worldPosition().x, 200);
    EXPECT_LT(box.worldPosition().x, slot.x);
    s.h.run(0.1f);
    EXPECT_NEAR(box.worldPosition().x, slot.x, 0.5f);
    EXPECT_NEAR(box.worldPosition().y, slot.y, 0.5f);
    flyIn.SetBuff(nullptr);
    s.h.step();
    // Clearing the buff must also empty the container. Only live children are counted.
    EXPECT_EQ(gametest::liveChildren(box), 0u);
}

TEST(Banner, StartsInvisibleComesInOnItsFirstFrameAndLeavesAfterItsTime) {
    GameScene s(3);
    ASSERT_TRUE(s.loaded);
    NotificationInGameScript* banner = NotificationInGameScript::Create(s.world());
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->canvas->opacity(), 0);
    EXPECT_FLOAT_EQ(banner->hideAfter, 2.0f);
    // Taken while the banner exists, so that its removal can be seen at the end; the animator
    // pointer is used only before that.
    engine::Ref<engine::SceneObject> root(&banner->object());
    auto* animator = root->get<engine::Animator>();
    s.h.step(2);
    EXPECT_EQ(animator->currentTrigger(), "In");
    s.h.run(0.5f);
    EXPECT_FLOAT_EQ(banner->canvas->opacity(), 1);
    // With the 0.5 s above this makes 2.1 s, just past hideAfter's 2.0, so the exit has begun but
    // the banner is still there to ask.
    s.h.run(1.6f);
    EXPECT_EQ(animator->currentTrigger(), "Out");
    s.h.run(0.5f);
    EXPECT_FALSE(root);
}

}  // namespace

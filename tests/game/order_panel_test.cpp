// The order panel, the life pips and the rank widget in the game scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "conveyor/order_ingredients_box.hpp"
#include "engine/ui/animator.hpp"
#include "game_scene.hpp"
#include "hud/group_health_script.hpp"
#include "hud/rank_script.hpp"
#include "hud/reward_buff_script.hpp"
#include "hud/ui_manager.hpp"
#include "orders/order_dialog.hpp"

namespace {

using gametest::GameScene;
using I = Ingredient;

using gametest::liveChildren;

// Starts a first order for each test, changes the session or the order by hand, and asks the
// GameManager to redraw the HUD from it. The rebuild calls change labels and references at once,
// but objects they replace stay in the scene until the frame ends. So the tests step the harness
// before counting children, and read texts, flags and pip counts directly.
class Panel : public ::testing::Test {
  protected:
    // A fatal failure in SetUp skips the test body, so the tests can use currentOrder without
    // checking it for null.
    void SetUp() override { ASSERT_TRUE(s.startFirstOrder()); }
    GameManager& gm() { return s.gm(); }
    OrderPanel& panel() { return UiManager::of(s.world())->panel; }
    GameScene s{13};
};

// The boxes share one origin and would cover each other, so only the box of the next ingredient is
// active and the rest wait hidden in recipe order.
TEST_F(Panel, OneBoxPerEntryAtTheHolderOriginOnlyTheFirstShown) {
    gm().session().currentOrder->ingredients = {I::SALT, I::SUGAR};
    GameManagerTestAccess::ApplyOrderUI(gm());
    s.h.step();
    ASSERT_EQ(panel().listOrderIngredientsObj.size(), 2u);
    for (auto& box : panel().listOrderIngredientsObj)
        EXPECT_EQ(box->object().localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(panel().listOrderIngredientsObj[0]->ingredient->type, I::SALT);
    EXPECT_TRUE(panel().listOrderIngredientsObj[0]->object().activeSelf());
    EXPECT_FALSE(panel().listOrderIngredientsObj[1]->object().activeSelf());
    EXPECT_EQ(liveChildren(panel().listOrderIngredientsObj[0]->object()), 1u);
}

// The first rebuild's objects are still in the scene when the second one runs. Only the step
// removes them, so a rebuild that missed some of the old objects would leave a count of two here.
TEST_F(Panel, RebuiltTwiceInAFrameShowsOneOfEverything) {
    GameManagerTestAccess::ApplyOrderUI(gm());
    GameManagerTestAccess::ApplyOrderUI(gm());
    s.h.step();
    EXPECT_EQ(liveChildren(*panel().orderCharacterContainer), 1u);
    EXPECT_EQ(liveChildren(*panel().orderCandyContainer), 1u);
    EXPECT_EQ(liveChildren(*panel().orderIngredientsContainerVector),
              gm().session().currentOrder->ingredients.size());
}

TEST_F(Panel, RewardTextAndBuffSlot) {
    auto& order = *gm().session().currentOrder;
    order.rewardMagicStone = 0;
    order.rewardBuff = std::make_unique<ActiveBuff>(Buff::GUARD);
    GameManagerTestAccess::ApplyOrderUI(gm());
    s.h.step();
    EXPECT_EQ(panel().orderMagicStoneText->text, "0");
    // This reference is held across the rebuilds below: the slot's background stays and only its
    // children come and go.
    const auto& bg = *panel().orderBuffRewardScript->buffBg;
    EXPECT_EQ(liveChildren(bg), 1u);

    order.rewardBuff.reset();
    GameManagerTestAccess::ApplyOrderUI(gm());
    s.h.step();
    EXPECT_EQ(liveChildren(bg), 0u);

    // A cleaned order leaves the stone text blank, unlike a running order with no stones, which
    // shows "0". The finished order is still reachable through lastOrderComplete.
    GameManagerTestAccess::CleanOrder(gm());
    s.h.step();
    EXPECT_EQ(panel().orderMagicStoneText->text, "");
    EXPECT_EQ(panel().orderDescriptionText->text, "");
    EXPECT_EQ(liveChildren(*panel().orderCandyContainer), 0u);
    EXPECT_NE(gm().session().lastOrderComplete, nullptr);
}

TEST_F(Panel, TheRankWidgetAnimatesOnlyWhenTheRankChanges) {
    auto* animator = panel().rankScript->object().get<engine::Animator>();
    // One second lets the animation from the start of the scene end, so a playing animator further
    // down can only come from a later call.
    s.h.run(1);
    ASSERT_FALSE(animator->isPlaying());
    GameManagerTestAccess::ApplyOtherUI(gm());
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(panel().rankScript->rank, &Rank::Get(Rank::F));

    // Two completed orders are enough to move the rank from F to E. The ranks are compared by
    // address, as the widget points at the shared catalogue entry.
    gm().session().currentOrderComplete = 2;
    gm().CalculateRank();
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_EQ(panel().rankScript->rank, &Rank::Get(Rank::E));
    s.h.step();
    EXPECT_EQ(liveChildren(*panel().rankScript->container), 1u);
}

TEST_F(Panel, EveryRequestFitsTheSpeechBubble) {
    engine::Label& request = *panel().orderDescriptionText;
    for (std::string_view line : OrderDialog::DATA)
        for (Candy::TYPE c : {Candy::PEANUT_BUTTER, Candy::ABBRA, Candy::SPWEEN, Candy::COLORADO,
                              Candy::TEENY, Candy::HEDDY_S_LOAK}) {
            std::string text(line);
            const std::string& name = Candy::DATA[c].name;
            // The search starts from the beginning after each replacement, so a line that names
            // the candy more than once is filled in completely.
            for (auto at = text.find(OrderDialog::CANDY_NAME); at != std::string::npos;
                 at = text.find(OrderDialog::CANDY_NAME))
                text.replace(at, OrderDialog::CANDY_NAME.size(), name);
            request.setText(text);
            // The bubble fits itself to the text in the next frame.
            s.h.step(2);
            // The extents are half sizes, so doubling them gives the full box. The height of 10000
            // leaves the text free to wrap at the real width and report what it needs.
            const engine::Vec2 box = request.localRect().extents * 2.0f;
            EXPECT_LE(request.preferredHeight({box.x, 10000}), box.y) << text;
        }
}

TEST_F(Panel, LifePipsFollowTheLives) {
    auto& health = *panel().groupHealth;
    EXPECT_EQ(health.pipCount(), 1u);
    gm().SetHP(3);
    // Going from 3 to 2 must drop a pip from the end: the first one has to be the same object
    // afterwards, not a rebuilt copy. The row is also limited to three pips, so 5 lives show 3,
    // and a negative count shows none.
    engine::Ref<engine::SceneObject> firstPip = health.pips()[0];
    gm().SetHP(2);
    EXPECT_EQ(health.pipCount(), 2u);
    EXPECT_EQ(health.pips()[0], firstPip);
    gm().SetHP(5);
    EXPECT_EQ(health.pipCount(), 3u);
    gm().SetHP(-1);
    EXPECT_EQ(health.pipCount(), 0u);
}

}  // namespace

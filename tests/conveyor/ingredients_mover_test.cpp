// A conveyor item on its own: riding, leaving the screen, and taps it must ignore.
#include "conveyor/ingredients_mover.hpp"

#include <gtest/gtest.h>

#include "catalogue/pool_object_util.hpp"
#include "support/harness.hpp"

namespace {

class Mover : public ::testing::Test {
  protected:
    void SetUp() override {
        item = engine::instantiate(*h.world, PoolObjectUtil::createObject("Prefabs/Ingredient Mover Box"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use item
        // without checking it again.
        ASSERT_NE(item, nullptr);
        mover = item->get<IngredientsMover>();
        item->localPosition = {540, 400, 0};
    }
    testing_support::Harness h{1};
    engine::SceneObject* item = nullptr;
    IngredientsMover* mover = nullptr;
};

TEST_F(Mover, TheTemplateIsTappableAndCarriesAPicture) {
    EXPECT_TRUE(mover->enableClickIngredient);
    h.step();
    ASSERT_TRUE(mover->ingredientScript);
    EXPECT_EQ(mover->ingredientScript->type, Ingredient::GRASS);
}

TEST_F(Mover, RidesRightAtItsSpeedOnlyOnceMoved) {
    h.step(10);
    // Ten steps without MoveToRight leave x where SetUp put it: creating the item does not start
    // the ride.
    EXPECT_FLOAT_EQ(item->localPosition.x, 540);
    mover->MoveToRight();
    h.step(30, 0.1f);
    // 30 steps of 0.1 s are 3 s, and 840 - 540 = 300, so the speed is 100 units a second. The
    // tolerance absorbs the rounding of 30 float additions.
    EXPECT_NEAR(item->localPosition.x, 840, 1e-3);
    EXPECT_FLOAT_EQ(item->localPosition.y, 400);
}

TEST_F(Mover, IsDestroyedOnlyPastTheScreenWidthPlus200) {
    engine::Ref<engine::SceneObject> ref(item);
    // At 10 units a step, x goes from 1270 to 1280 and then 1290. Surviving 1280 shows that the
    // limit itself is still allowed.
    item->localPosition.x = 1270;
    mover->MoveToRight();
    h.step(1, 0.1f);  // 1280: not yet
    EXPECT_TRUE(ref);
    h.step(1, 0.1f);
    // Asked through the Ref, since the raw item pointer dangles once the object is destroyed.
    EXPECT_FALSE(ref);
}

TEST_F(Mover, IgnoresTapsWhenClickingIsOffAndSelectionWithoutAGame) {
    mover->MoveToRight();
    h.step();
    mover->enableClickIngredient = false;
    // Aimed at where the item is now, so the tap lands on it and the flag is what makes it
    // ignored. A tap beside the item would prove nothing.
    h.tap(item->worldPosition().xy());
    h.step();
    EXPECT_EQ(mover->currentState(), IngredientsMover::MOVE_TO_RIGHT);
    // No belt in this world: a selection has nobody to judge it and does nothing.
    mover->SelectIngredient();
    EXPECT_EQ(mover->currentState(), IngredientsMover::MOVE_TO_RIGHT);
}

}  // namespace

// A recipe slot box and its picture.
#include "conveyor/order_ingredients_box.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/pool_object_util.hpp"
#include "conveyor/ingredient_script.hpp"
#include "support/harness.hpp"

namespace {

class Box : public ::testing::Test {
  protected:
    void SetUp() override {
        obj = engine::instantiate(*h.world, 
            PoolObjectUtil::createObject(std::string(OrderIngredientsBox::sPrefab)));
        ASSERT_NE(obj, nullptr);
        box = obj->get<OrderIngredientsBox>();
        ASSERT_NE(box, nullptr);
    }
    std::vector<engine::SceneObject*> pictures() {
        std::vector<engine::SceneObject*> out;
        // A destroyed child can stay in the list until the frame ends, so it is filtered out and
        // the tests count live pictures.
        for (auto& c : obj->children())
            if (!c->destroyed()) out.push_back(c.get());
        return out;
    }
    testing_support::Harness h{1, false};
    engine::SceneObject* obj = nullptr;
    OrderIngredientsBox* box = nullptr;
};

TEST_F(Box, WithoutAnIngredientOnlyTheBackgroundShows) {
    box->ApplyUI();
    EXPECT_TRUE(pictures().empty());
    EXPECT_TRUE(obj->get<engine::Image>()->enabled);
}

TEST_F(Box, SettingAgainLeavesOnlyTheNewPicture) {
    box->SetIngredient(Ingredient::WORM);
    box->SetIngredient(Ingredient::SALT);
    h.step();
    auto pics = pictures();
    // Fatal, because pics[0] is read next. One picture left means the WORM picture was removed
    // when SALT replaced it.
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0]->get<IngredientScript>()->type, Ingredient::SALT);
    // The box's own reference must follow the replacement; if it stayed on the old picture, later
    // calls through ingredientGo would miss the one on screen.
    EXPECT_EQ(box->ingredientGo.get(), pics[0]);
}

TEST_F(Box, ShowImageSwitchesBackgroundAndPicture) {
    box->SetIngredient(Ingredient::SALT);
    // Box and picture each have their own Image with its own enabled flag, so both are checked in
    // both directions.
    box->ShowImage(false);
    EXPECT_FALSE(obj->get<engine::Image>()->enabled);
    EXPECT_FALSE(box->ingredientGo->get<engine::Image>()->enabled);
    box->ShowImage(true);
    EXPECT_TRUE(obj->get<engine::Image>()->enabled);
    EXPECT_TRUE(box->ingredientGo->get<engine::Image>()->enabled);
}

TEST_F(Box, AHiddenBoxFillsItselfWhenFirstShown) {
    obj->setActive(false);
    // Written straight to the field, bypassing SetIngredient, so that the picture has to come from
    // the box itself. The step while inactive must not create it.
    box->ingredient = &Ingredient::DATA[Ingredient::FLOUR];
    h.step();
    EXPECT_TRUE(pictures().empty());
    obj->setActive(true);
    h.step(2);
    // Exactly one after two steps: the box fills itself once, not again on each frame.
    ASSERT_EQ(pictures().size(), 1u);
}

TEST_F(Box, AnimateDestroyRemovesItAtTheEndOfTheFrame) {
    // Taken before the object goes. After the step obj and box both dangle, and the Ref is what
    // can still be asked.
    engine::Ref<engine::SceneObject> ref(obj);
    box->SetIngredient(Ingredient::SALT);
    box->AnimateDestroy();
    // A single step is enough for the box to be gone, so no longer animation may hold it back.
    h.step();
    EXPECT_FALSE(ref);
}

}  // namespace

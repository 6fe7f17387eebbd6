// The selector zone's list: oldest first, exits, and items that are gone.
#include <gtest/gtest.h>

#include "conveyor/ingredient_selector_trigger.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "support/harness.hpp"

namespace {

class Zone : public ::testing::Test {
  protected:
    // Gives the object a mover because that component is what SelectIngredient returns; a body
    // without one is the separate case at the end.
    engine::SceneObject& item(const char* name) {
        engine::SceneObject& o = h.world->create(name);
        o.add<IngredientsMover>();
        return o;
    }
    testing_support::Harness h{1, false};
    // Must stay below h: members are initialised in declaration order, and this one needs the
    // harness's world to exist.
    IngredientSelectorTrigger& zone = h.world->create("Zone").add<IngredientSelectorTrigger>();
};

TEST_F(Zone, OffersTheOldestFirst) {
    engine::SceneObject &a = item("A"), &b = item("B"), &c = item("C");
    for (auto* o : {&a, &b, &c}) zone.onTriggerEnter2D(*o);
    // With false the call only looks: the list still holds three, and the next call returns A
    // again. With true it takes the item out, so the calls after it move on to B and C.
    EXPECT_EQ(&zone.SelectIngredient(false)->object(), &a);
    EXPECT_EQ(zone.listIngredientOnTrigger.size(), 3u);
    EXPECT_EQ(&zone.SelectIngredient(true)->object(), &a);
    EXPECT_EQ(&zone.SelectIngredient(true)->object(), &b);
    EXPECT_EQ(&zone.SelectIngredient(true)->object(), &c);
    // An empty list gives null, so callers must check before using the result.
    EXPECT_EQ(zone.SelectIngredient(true), nullptr);
}

TEST_F(Zone, AnItemThatLeftIsNoLongerOffered) {
    engine::SceneObject &a = item("A"), &b = item("B");
    zone.onTriggerEnter2D(a);
    zone.onTriggerEnter2D(b);
    zone.onTriggerExit2D(a);
    zone.onTriggerExit2D(a);  // not listed any more: nothing happens
    EXPECT_EQ(&zone.SelectIngredient(true)->object(), &b);
}

TEST_F(Zone, AnExitRemovesOnlyTheFirstListing) {
    engine::SceneObject &a = item("A"), &b = item("B");
    // The list is A, B, A, and one exit leaves B, A. Removing both listings of A would make the
    // second selection null, and removing the later one would offer A before B.
    for (auto* o : {&a, &b, &a}) zone.onTriggerEnter2D(*o);
    zone.onTriggerExit2D(a);
    EXPECT_EQ(&zone.SelectIngredient(true)->object(), &b);
    EXPECT_EQ(&zone.SelectIngredient(true)->object(), &a);
    EXPECT_EQ(zone.SelectIngredient(true), nullptr);
}

TEST_F(Zone, AnItemBeingDestroyedOrGoneIsNeverOffered) {
    engine::SceneObject &a = item("A"), &b = item("B"), &c = item("C");
    for (auto* o : {&a, &b, &c}) zone.onTriggerEnter2D(*o);
    h.world->destroy(&a);  // still there until the end of the frame
    // A is marked for destruction but its memory is still valid. It is passed over at once, even
    // by a call that only looks.
    EXPECT_EQ(&zone.SelectIngredient(false)->object(), &b);
    h.world->destroy(&b);
    // The step carries out the destruction, so a and b are dangling references from here on. Only
    // c may still be used.
    h.step();
    EXPECT_EQ(&zone.SelectIngredient(true)->object(), &c);
    // Taking C empties the list, so the entries of the destroyed items were dropped along with it.
    EXPECT_TRUE(zone.listIngredientOnTrigger.empty());
}

TEST_F(Zone, ABodyWithoutAMoverIsListedButYieldsNone) {
    engine::SceneObject& other = h.world->create("Other");
    zone.onTriggerEnter2D(other);
    EXPECT_EQ(zone.SelectIngredient(true), nullptr);
    // The unusable body is removed although nothing was returned, so it cannot block the items
    // behind it.
    EXPECT_TRUE(zone.listIngredientOnTrigger.empty());
}

}  // namespace

/*
 * Loads the shipped catalogue folder and compares it, field by field, with the tables compiled
 * into the program. The compiled tables are the reference: each is walked and its entries are
 * looked up in the loaded catalogue by type. A value changed on one side only therefore fails
 * here, so both have to be edited together.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.hpp"
#include "engine/scene/resources.hpp"
#include "orders/order_dialog.hpp"

namespace {

std::unique_ptr<catalogue::Catalogue> loadShipped() {
    const std::filesystem::path root = engine::Resources::root();
    return catalogue::load(root / "catalogue", root);
}

// The data files hold exactly what the compiled tables held.
TEST(CatalogueData, TheShippedFilesHoldTheCompiledTables) {
    auto c = loadShipped();
    // A catalogue that cannot be played may lack entries, so the test stops here rather than fail
    // on each lookup that follows.
    ASSERT_TRUE(c->playable);
    EXPECT_TRUE(c->problems.empty());
    // Equal sizes together with a successful lookup of each compiled type mean that neither side
    // has an entry the other lacks. The same pairing is used for the tables below.
    ASSERT_EQ(c->ingredients.size(), Ingredient::DATA.size());
    for (const auto& [type, r] : Ingredient::DATA) {
        const Ingredient& l = c->ingredients.at(type);
        EXPECT_EQ(l.sPrefab, r.sPrefab);
        EXPECT_EQ(l.name, r.name);
    }
    ASSERT_EQ(c->candies.size(), Candy::DATA.size());
    for (const auto& [type, r] : Candy::DATA) {
        const Candy& l = c->candies.at(type);
        EXPECT_EQ(l.sPrefab, r.sPrefab);
        EXPECT_EQ(l.name, r.name);
        EXPECT_EQ(l.basicIngredients, r.basicIngredients);
    }
    EXPECT_EQ(c->starter, Candy::StarterCandy().type);
    ASSERT_EQ(c->characters.size(), Character::DATA.size());
    for (const auto& [type, r] : Character::DATA) {
        EXPECT_EQ(c->characters.at(type).sPrefab, r.sPrefab);
        EXPECT_EQ(c->characters.at(type).name, r.name);
    }
    ASSERT_EQ(c->ranks.size(), Rank::DATA.size());
    for (const auto& [type, r] : Rank::DATA) {
        const Rank& l = c->ranks.at(type);
        EXPECT_EQ(l.sPrefab, r.sPrefab);
        EXPECT_EQ(l.sPrefabSketch, r.sPrefabSketch);
        EXPECT_EQ(l.name, r.name);
    }
    ASSERT_EQ(c->buffs.size(), Buff::DATA.size());
    for (const auto& [type, r] : Buff::DATA) {
        const Buff& l = c->buffs.at(type);
        // The trait checks do not say which buff they belong to, so the trace adds its name to a
        // failure.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(l.sPrefab, r.sPrefab);
        EXPECT_EQ(l.name, r.name);
        const BuffTraits &a = l.traits, &b = r.traits;
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.grantsStack, b.grantsStack);
        EXPECT_EQ(a.grantsStackTime, b.grantsStackTime);
        EXPECT_EQ(a.appliedSound, b.appliedSound);
        EXPECT_EQ(a.usedUpSound, b.usedUpSound);
        EXPECT_EQ(a.indicator, b.indicator);
        EXPECT_EQ(a.slowsMusic, b.slowsMusic);
        EXPECT_EQ(a.banner, b.banner);
        EXPECT_EQ(a.bannerForOne, b.bannerForOne);
        EXPECT_EQ(a.bannerCounts, b.bannerCounts);
    }
    ASSERT_EQ(c->rewardDraw.size(), Buff::RewardDraw().size());
    // The draw list is compared by position, so the same chances in another order fail. The size
    // check before it stops the test when the lengths differ, which keeps the index inside both
    // lists.
    for (std::size_t i = 0; i < c->rewardDraw.size(); ++i) {
        EXPECT_EQ(c->rewardDraw[i].buff, Buff::RewardDraw()[i].buff);
        EXPECT_EQ(c->rewardDraw[i].weight, Buff::RewardDraw()[i].weight);
    }
    EXPECT_EQ(c->hudOrder, Buff::HudOrder());
    ASSERT_EQ(c->dialog.size(), OrderDialog::DATA.size());
    for (std::size_t i = 0; i < c->dialog.size(); ++i) EXPECT_EQ(c->dialog[i], OrderDialog::DATA[i]);
}

}  // namespace

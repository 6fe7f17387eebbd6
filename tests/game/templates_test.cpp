// Every template the game scene asks for by resource path exists and carries its picture.
#include <gtest/gtest.h>

#include "catalogue/buff.hpp"
#include "catalogue/candy.hpp"
#include "catalogue/character.hpp"
#include "catalogue/ingredient.hpp"
#include "catalogue/rank.hpp"
#include "conveyor/ingredient_script.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "conveyor/order_ingredients_box.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/zone.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/popup.hpp"
#include "game_scene.hpp"
#include "hud/group_health_script.hpp"
#include "hud/reward_buff_script.hpp"
#include "hud/ui_popup_new_item.hpp"
#include "support/harness.hpp"

namespace {

// Loads a template by path and puts a copy into the world, or returns null when there is no such
// template. The tests run every catalogue path and the HUD and conveyor templates through it, then
// check the components and references that the game reads from the copies. A log capture runs
// alongside, so a template that loads with a complaint fails too. The last test loads the whole
// Game scene and lets it run.
engine::SceneObject* make(engine::World& world, const std::string& path) {
    auto t = engine::Resources::load(path);
    return t ? engine::instantiate(world, t) : nullptr;
}

// The fatal checks leave this helper only, not the test that called it. The path is added to each
// message because the callers run it in loops.
void expectPicture(engine::World& world, const std::string& path) {
    engine::SceneObject* copy = make(world, path);
    ASSERT_NE(copy, nullptr) << path;
    auto* image = copy->get<engine::Image>();
    ASSERT_NE(image, nullptr) << path;
    EXPECT_FALSE(image->sprite.empty()) << path;
}

TEST(Templates, CatalogueItemsHaveTheirPictures) {
    testing_support::Harness h(1, false);
    engine::log::Capture log;
    // The entries are taken by reference because the script's data pointer is compared with the
    // address of the catalogue entry below; a copy would have a different address.
    for (const auto& [type, i] : Ingredient::DATA) {
        expectPicture(*h.world, i.sPrefab);
        engine::SceneObject* copy = make(*h.world, i.sPrefab);
        ASSERT_NE(copy->get<IngredientScript>(), nullptr) << i.sPrefab;
        EXPECT_EQ(copy->get<IngredientScript>()->type, type) << i.sPrefab;
        EXPECT_EQ(copy->get<IngredientScript>()->data, &i);
    }
    for (const auto& [type, c] : Candy::DATA) expectPicture(*h.world, c.sPrefab);
    for (const auto& [type, c] : Character::DATA) expectPicture(*h.world, c.sPrefab);
    // A buff may have an empty path, which means it has no picture to load, so it is passed over.
    for (const auto& [type, b] : Buff::DATA)
        if (!b.sPrefab.empty()) expectPicture(*h.world, b.sPrefab);
    // A rank needs two pictures, the normal one and its sketch.
    for (const auto& [type, r] : Rank::DATA) {
        expectPicture(*h.world, r.sPrefab);
        expectPicture(*h.world, r.sPrefabSketch);
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.lines().empty()) << log.texts().front();
}

TEST(Templates, TheGameScenesOwnTemplates) {
    testing_support::Harness h(1, false);
    engine::log::Capture log;
    expectPicture(*h.world, std::string(GroupHealthScript::sPrefabHealth));
    engine::SceneObject* box = make(*h.world, std::string(OrderIngredientsBox::sPrefab));
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->get<OrderIngredientsBox>(), nullptr);
    engine::SceneObject* slot = make(*h.world, std::string(RewardBUffScript::sPrefab));
    ASSERT_NE(slot, nullptr);
    // The reference must already be set in the template, since the order panel puts the buff's
    // picture under this object.
    EXPECT_TRUE(slot->get<RewardBUffScript>()->buffBg);

    // The conveyor item: tappable, with a trigger body on the same object as its mover.
    engine::SceneObject* item = make(*h.world, "Prefabs/Ingredient Mover Box");
    ASSERT_NE(item, nullptr);
    // Taps are switched on in the template itself; nothing in this test turns them on.
    EXPECT_TRUE(item->get<IngredientsMover>()->enableClickIngredient);
    ASSERT_NE(item->get<engine::Zone2D>(), nullptr);
    EXPECT_TRUE(item->get<engine::Zone2D>()->isTrigger);
    EXPECT_NE(item->get<engine::Body2D>(), nullptr);

    engine::Popup* popup = engine::Popup::create("New Item", *h.world);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->closeButton);
    auto* content = popup->content<UIPopupNewItem>();
    ASSERT_NE(content, nullptr);
    // All three references have to be connected in the popup's template, as this test creates it
    // without filling anything in.
    EXPECT_TRUE(content->goIcon && content->goIconContainer && content->goListContainer);
    EXPECT_GE(popup->labels().size(), 2u);
    EXPECT_TRUE(log.lines().empty()) << log.texts().front();
}

}  // namespace

namespace {

TEST(Templates, TheGameSceneLoadsAndRunsWithoutAComplaint) {
    // Declared before the harness so that the data folder is in place when the scene loads and is
    // removed only after the harness has gone.
    gametest::TempDataFolder data;
    testing_support::Harness h(4);
    ASSERT_TRUE(h.load("Game"));
    // Two seconds of frames also bring out complaints that appear only once the scene is running.
    // Info lines are allowed; any other level fails with its text.
    h.run(2);
    for (const auto& line : h.log.lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

}  // namespace

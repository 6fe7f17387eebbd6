// The game plays what the catalogue files say: a candy renamed in the data is renamed in
// every place a player meets it.
#include <gtest/gtest.h>

#include "game/game_scene.hpp"
#include "hud/ui_manager.hpp"
#include "support/catalogue_fixture.hpp"

namespace {

using nlohmann::json;
using testing_support::CatalogueFixture;
using testing_support::rowWithId;
using testing_support::ScopedCatalogue;

TEST(CatalogueInPlay, ACandyRenamedInTheDataIsRenamedOnTheCardTheOrderAndTheLog) {
    CatalogueFixture f;
    f.edit("candies.json", [](json& j) { rowWithId(j["candies"], "PEANUT_BUTTER")["name"] = "Toffee Moon"; });
    // Every customer's line names the candy, so the order shows it whichever is drawn.
    f.edit("dialog.json", [](json& j) { j["lines"] = {"One {{CANDY_NAME}}, please."}; });
    ScopedCatalogue use(f.load());
    gametest::GameScene s(7);
    ASSERT_TRUE(s.loaded);
    s.h.step(2);

    engine::Popup* card = s.openPopup();
    ASSERT_NE(card, nullptr);
    ASSERT_GE(card->labels().size(), 2u);
    EXPECT_EQ(card->labels()[1]->text, "Toffee Moon");
    ASSERT_TRUE(s.closePopup());
    ASSERT_TRUE(s.runUntil([&] { return s.gm().session().currentState == GameManager::PLAY; }, 2));

    EXPECT_EQ(UiManager::of(s.world())->panel.orderDescriptionText->text, "One Toffee Moon, please.");
    auto saidSomewhere = [&](const std::string& part) {
        for (const auto& text : s.h.log.texts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(saidSomewhere("New Order Toffee Moon Need 3 Ingredient"));
    EXPECT_FALSE(saidSomewhere("Peanut Butter"));
}

}  // namespace

// The stone shop as a player meets it: the menu's page buys and puts on looks with the stones
// the menu shows, and the next game wears them — playing exactly as it would without them.
#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/data_folder.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "autoplay/autoplay.hpp"
#include "game/game_scene.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"
#include "shop/wardrobe.hpp"
#include "support/harness.hpp"

namespace {

const char* kView = "Shop Card/View Shop";

// Both find and get are dereferenced without a check, so the path must name an object that exists
// and carries a Label.
std::string text(engine::World& w, const std::string& path) { return w.find(path)->get<engine::Label>()->text; }

// Lines that say what the game decided, as the golden master reads them.
std::vector<std::string> ruleLines(const testing_support::Harness& h) {
    // Each alternative is anchored at the start of the line, and the last one needs a space after
    // the word: "true 0.4" counts, "true" alone does not.
    static const std::regex rules("^(Calculate currentChance|New Order|Total Roulette|Selected from|Game result|(true|false) )");
    std::vector<std::string> out;
    for (const auto& line : h.log.texts())
        if (std::regex_search(line, rules)) out.push_back(line);
    return out;
}

// Plays one whole game by Autoplay and returns its rule lines. The seeds are fixed at 42, so two
// calls differ only in the folder they read; cauldronPicture may be null when the caller has no
// use for it.
std::vector<std::string> seededGame(const std::filesystem::path& folder, std::string* cauldronPicture) {
    gametest::GameScene g(42, folder);
    g.world().addSubsystem(std::make_unique<Autoplay>(0.7f, 42));
    if (cauldronPicture) *cauldronPicture = g.world().find("Cauldron/Body")->get<engine::Image>()->sprite.path();
    // The game ends by its own state, so the lines collected cover it up to GAMEOVER.
    g.runUntil([&] { return g.gm().session().currentState == GameManager::GAMEOVER; }, 240);
    return ruleLines(g.h);
}

TEST(ShopPage, BuysAndWearsLooksWithTheMenusStonesAndTheGameWearsThemAndPlaysTheSame) {
    engine::TestDataFolder folder;
    {
        // Save() writes into the folder while this object lives; the copy made after the scope
        // relies on playerProgress.sav being there.
        gametest::TempDataFolder at(folder.path());
        gametest::returningPlayer();
        PlayerProgress::currentPlayerProgress()->magicStone = 300;
        ASSERT_TRUE(SaveLoad::Save().ok());
    }
    const std::filesystem::path plainFolder = folder.path() / "plain";
    std::filesystem::create_directories(plainFolder);
    // Taken before the shop is opened: the plain folder gets the same 300-stone save but no
    // purchases, which makes it the control for the game played at the end.
    std::filesystem::copy(folder.path() / "playerProgress.sav", plainFolder);

    {
        gametest::TempDataFolder at(folder.path());
        testing_support::Harness h;
        ASSERT_TRUE(h.load("Main Menu"));
        h.run(1.1f);
        engine::World& w = *h.world;
        EXPECT_EQ(text(w, "View Main/Record/Stones"), "300");
        h.tap(w.find("View Main/Shop")->worldPosition().xy());
        h.run(0.5f);
        const std::string view = kView;
        EXPECT_EQ(text(w, view + "/Wallet"), "You have 300 stones");
        // Looks the cell up anew on each call, so a check made after a purchase reads the row as
        // it is then.
        auto cell = [&](const char* row, std::size_t i) { return w.find(view + "/" + row)->child(i); };
        auto tap = [&](engine::SceneObject* o) {
            // The harness only queues the pointer events; the frames stepped next let the page act
            // on them before a label is read.
            h.tap(o->worldPosition().xy());
            h.step(2);
        };

        // The first tap only selects the look and sets the caption. The tap on Action pays: 300 -
        // 120 = 180.
        tap(cell("Cauldron Row", 1));  // Copper Pot, 120
        EXPECT_EQ(text(w, view + "/Action/Caption"), "Buy for 120");
        tap(w.find(view + "/Action"));
        EXPECT_EQ(text(w, view + "/Wallet"), "You have 180 stones");
        // The menu's own count must follow the purchase too, not just the page's wallet.
        EXPECT_EQ(text(w, "View Main/Record/Stones"), "180");
        EXPECT_EQ(cell("Cauldron Row", 1)->find("Price")->get<engine::Label>()->text, "Wearing");

        // 400 is more than the 180 left, so Action must explain the refusal and leave the wallet
        // alone.
        tap(cell("Cauldron Row", 2));  // Golden Pot, 400: too dear
        tap(w.find(view + "/Action"));
        EXPECT_EQ(text(w, view + "/Status"), "Golden Pot costs 400 stones; you have 180");
        EXPECT_EQ(text(w, view + "/Wallet"), "You have 180 stones");

        tap(cell("Belt Row", 1));  // Candy Belt, 150
        tap(w.find(view + "/Action"));
        EXPECT_EQ(text(w, view + "/Wallet"), "You have 30 stones");
    }
    // Read back from disk, after the page's world is gone: 120 + 150 = 270 spent, which leaves the
    // 30 stones the page showed.
    const shop::Wardrobe bought = shop::load(folder.path(), shop::shippedLooks());
    EXPECT_EQ(bought.spent, 270);
    EXPECT_EQ(bought.equipped.at("cauldron"), "copper_cauldron");
    EXPECT_EQ(bought.equipped.at("belt"), "candy_belt");

    std::string worn, plain;
    const auto dressed = seededGame(folder.path(), &worn);
    const auto undressed = seededGame(plainFolder, &plain);
    EXPECT_EQ(worn, shop::findLook(shop::shippedLooks(), "copper_cauldron")->picture);
    EXPECT_EQ(plain, "Sprites/Scene/Cauldron");
    // Without this, two games that logged no rule line would compare equal and prove nothing.
    ASSERT_FALSE(undressed.empty());
    EXPECT_EQ(dressed, undressed) << "looks change what the game decides";
}

}  // namespace

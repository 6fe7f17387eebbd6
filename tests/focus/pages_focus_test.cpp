// The recipe book and the stone shop by keys alone, through the real window's events: the
// ring walks their controls, Enter turns a page, picks a look and buys it, Escape closes.
#include "focus/window_keys.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/popup.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"
#include "shop/wardrobe.hpp"

namespace {

using focus_test::WindowKeys;

// Starts the main menu on a prepared save of 200 stones, then opens a card from its menu button,
// works it with key presses and closes it again. The progress is replaced and saved before
// start(), so the balance is already in the data folder when the app comes up. Results are read
// from label texts, and for the purchase also from the stored wardrobe. Both tests end through
// closeBackTo, which expects the ring on the button that opened the card.
struct Pages : WindowKeys {
    Pages() : WindowKeys({"--scene", "Main Menu"}) {}
    void SetUp() override {
        PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
        PlayerProgress::currentPlayerProgress()->magicStone = 200;
        ASSERT_TRUE(SaveLoad::Save().ok());
        ASSERT_TRUE(start());
        ASSERT_TRUE(until([&] { return !engine::UiSystem::focusable(world()).empty(); }));
        frames(70);
    }
    bool open(const std::string& view) {
        auto* v = world().find(view);
        auto* panel = v ? v->get<engine::View>() : nullptr;
        return panel && v->activeInHierarchy() && panel->alpha > 0.99f;
    }
    std::string text(const std::string& path) {
        auto* o = world().find(path);
        auto* label = o ? o->get<engine::Label>() : nullptr;
        // A missing object or label gives a text naming the path, so a comparison fails readably
        // instead of dereferencing null.
        return label ? label->text : "<no label at " + path + ">";
    }
    void openFromMenu(const std::string& button, const std::string& view) {
        key(SDLK_TAB);
        ASSERT_TRUE(moveTo(button)) << focused();
        key(SDLK_RETURN);
        ASSERT_TRUE(until([&] { return open(view); }));
    }
    void closeBackTo(const std::string& view, const std::string& button) {
        key(SDLK_ESCAPE);
        ASSERT_TRUE(until([&] { return !world().find(view)->activeInHierarchy(); }));
        // One more frame after the card goes inactive, since the focus moves back a frame later.
        frame();
        EXPECT_EQ(focused(), button);
    }
};

TEST_F(Pages, TheRecipeBookTurnsItsPagesByKeys) {
    const std::string view = "Recipes Card/View Recipes";
    openFromMenu("View Main/Recipes", view);
    // rfind from position 0 can match only at the very start, so 0 means the path begins with the
    // card's own.
    for (const auto& path : tabRound()) EXPECT_EQ(path.rfind(view + "/", 0), 0u) << path;
    ASSERT_TRUE(moveTo(view + "/Next"));
    key(SDLK_RETURN);
    EXPECT_EQ(text(view + "/Page"), "Page 2 / 3");
    ASSERT_TRUE(moveTo(view + "/Previous"));
    key(SDLK_RETURN);
    // The second press wraps round: page 2 to 1, then 1 to 3.
    key(SDLK_RETURN);
    EXPECT_EQ(text(view + "/Page"), "Page 3 / 3");
    closeBackTo(view, "View Main/Recipes");
}

TEST_F(Pages, TheStoneShopPicksAndBuysALookByKeys) {
    const std::string view = "Shop Card/View Shop";
    openFromMenu("View Main/Shop", view);
    ASSERT_TRUE(moveTo(view + "/Cauldron Row/copper_cauldron"));
    key(SDLK_RETURN);
    EXPECT_EQ(text(view + "/Action/Caption"), "Buy for 120");
    ASSERT_TRUE(moveTo(view + "/Action"));
    key(SDLK_RETURN);
    EXPECT_EQ(text(view + "/Wallet"), "You have 80 stones");
    // Read afresh from the data folder, so the look must have been saved as well as put on: 200 -
    // 120 leaves 80.
    EXPECT_EQ(shop::load(engine::dataFolder().path(), shop::shippedLooks()).equipped.at("cauldron"), "copper_cauldron");
    closeBackTo(view, "View Main/Shop");
    EXPECT_EQ(text("View Main/Record/Stones"), "80");
}

}  // namespace

// The stone shop's accounts: stones to spend never below nothing nor past the largest number,
// a purchase that counts only once it is on disk, and a hand-edited or damaged file put right
// entry by entry, never costing the player a stone.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "shop/wardrobe.hpp"

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

const std::vector<shop::Look> kLooks = {
    {"iron", "Iron Pot", "cauldron", "Sprites/Scene/Cauldron", 0},
    {"copper", "Copper Pot", "cauldron", "Sprites/Looks/Copper Cauldron", 120},
    {"candy", "Candy Belt", "belt", "Sprites/Looks/Candy Belt", 150},
};

const shop::Look& look(const char* id) { return *shop::findLook(kLooks, id); }

TEST(Wardrobe, StonesToSpendStayBetweenNothingAndTheLargestNumber) {
    struct Case {
        std::int64_t stones, spent, wallet;
    } cases[] = {{300, 120, 180}, {120, 120, 0}, {50, 120, 0}, {kMost, 0, kMost}, {0, kMost, 0}};
    for (const Case& c : cases) {
        shop::Wardrobe w;
        w.spent = c.spent;
        EXPECT_EQ(shop::wallet(c.stones, w), c.wallet) << c.stones << " - " << c.spent;
    }
    EXPECT_EQ(shop::addSaturating(kMost - 5, 10), kMost);
    EXPECT_EQ(shop::addSaturating(kMost - 10, 10), kMost);
    EXPECT_EQ(shop::addSaturating(7, 10), 17);
}

TEST(Wardrobe, APurchaseIsPaidWornAndKeptOnlyOnceItIsOnDisk) {
    engine::TestDataFolder folder;
    shop::Wardrobe w;
    EXPECT_EQ(shop::buy(w, look("copper"), 100, folder.path()), shop::Deal::TooFewStones);
    EXPECT_EQ(w.spent, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / shop::FILE_NAME));

    ASSERT_EQ(shop::buy(w, look("copper"), 300, folder.path()), shop::Deal::Bought);
    EXPECT_EQ(shop::wallet(300, w), 180);
    EXPECT_EQ(shop::wearing(w, kLooks, "cauldron"), &look("copper"));
    EXPECT_EQ(shop::buy(w, look("copper"), 300, folder.path()), shop::Deal::AlreadyOwned);
    EXPECT_EQ(shop::buy(w, look("iron"), 0, folder.path()), shop::Deal::AlreadyOwned) << "free looks are owned";

    const shop::Wardrobe again = shop::load(folder.path(), kLooks);
    EXPECT_EQ(again.spent, 120);
    EXPECT_EQ(again.owned, w.owned);
    EXPECT_EQ(again.equipped, w.equipped);

    // Back to the free pot and on with the copper one, each kept.
    ASSERT_TRUE(shop::equip(w, look("iron"), folder.path()));
    EXPECT_EQ(shop::wearing(shop::load(folder.path(), kLooks), kLooks, "cauldron"), &look("iron"));
    EXPECT_FALSE(shop::equip(w, look("candy"), folder.path())) << "a look not bought cannot be worn";

    // A folder that cannot be written: nothing is paid, nothing is bought.
    shop::Wardrobe before = w;
    EXPECT_EQ(shop::buy(w, look("candy"), 1000, folder.path() / "gone" / "away"), shop::Deal::NotSaved);
    EXPECT_EQ(w.spent, before.spent);
    EXPECT_EQ(w.owned, before.owned);
}

void write(const std::filesystem::path& f, const std::string& text) { std::ofstream(f, std::ios::binary) << text; }

TEST(Wardrobe, ADamagedEntryIsPutRightWithOneLineAndADamagedFileCostsNoStones) {
    struct Case {
        const char* file;
        std::int64_t spent;
        std::set<std::string> owned;
        std::map<std::string, std::string> equipped;
        std::size_t lines;
    } cases[] = {
        {R"({"version":1,"spent":120,"owned":["copper"],"equipped":{"cauldron":"copper"}})", 120, {"copper"},
         {{"cauldron", "copper"}}, 0},
        {R"({"version":1,"spent":-5})", 0, {}, {}, 1},
        {R"({"version":1,"spent":10,"owned":["copper","candy"]})", 270, {"copper", "candy"}, {}, 1},
        {R"({"version":1,"spent":18446744073709551615})", kMost, {}, {}, 0},
        {R"({"version":1,"spent":"lots","owned":["copper", 7]})", 120, {"copper"}, {}, 3},
        {R"({"version":1,"equipped":{"cauldron":"candy","belt":"candy","shop":"nowhere"}})", 0, {}, {}, 3},
        {R"({"version":1,"spent":0,"owned":["from_a_newer_list"]})", 0, {"from_a_newer_list"}, {}, 0},
        {"not json at all", 0, {}, {}, 1},
        {R"({"version":2,"spent":999,"owned":["copper"]})", 0, {}, {}, 1},
    };
    for (const Case& c : cases) {
        engine::TestDataFolder folder;
        write(folder.path() / shop::FILE_NAME, c.file);
        engine::log::Capture log;
        const shop::Wardrobe w = shop::load(folder.path(), kLooks);
        EXPECT_EQ(w.spent, c.spent) << c.file;
        EXPECT_EQ(w.owned, c.owned) << c.file;
        EXPECT_EQ(w.equipped, c.equipped) << c.file;
        EXPECT_EQ(log.texts().size(), c.lines) << c.file;
    }
}

}  // namespace

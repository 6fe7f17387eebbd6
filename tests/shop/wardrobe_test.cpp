// The stone shop's accounts: stones to spend never below nothing nor past the largest number,
// a purchase that counts only once it is on disk, and a hand-edited or damaged file put right
// entry by entry, never costing the player a stone.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/resources.hpp"
#include "shop/wardrobe.hpp"

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

// Two pots share a slot, one of them free, while the belt slot has no free look. The prices 120
// and 150 are what the sums in the tests below are built on.
const std::vector<shop::Look> kLooks = {
    {"iron", "Iron Pot", "cauldron", "Sprites/Scene/Cauldron", 0},
    {"copper", "Copper Pot", "cauldron", "Sprites/Looks/Copper Cauldron", 120},
    {"candy", "Candy Belt", "belt", "Sprites/Looks/Candy Belt", 150},
};

// Returns a reference into kLooks itself, so its address can be compared with the pointer
// wearing() gives. The id must be in the list, as the result of findLook is not checked.
const shop::Look& look(const char* id) { return *shop::findLook(kLooks, id); }

TEST(Wardrobe, StonesToSpendStayBetweenNothingAndTheLargestNumber) {
    struct Case {
        // Spending more than the save holds gives 0, not a negative wallet: 50 - 120 counts as 0.
        // The last two cases put the largest number on either side of the subtraction.
        std::int64_t stones, spent, wallet;
    } cases[] = {{300, 120, 180}, {120, 120, 0}, {50, 120, 0}, {kMost, 0, kMost}, {0, kMost, 0}};
    for (const Case& c : cases) {
        shop::Wardrobe w;
        w.spent = c.spent;
        EXPECT_EQ(shop::wallet(c.stones, w), c.wallet) << c.stones << " - " << c.spent;
    }
    // The first sum would pass the largest number by 5 and is held there; the second reaches it
    // exactly.
    EXPECT_EQ(shop::addSaturating(kMost - 5, 10), kMost);
    EXPECT_EQ(shop::addSaturating(kMost - 10, 10), kMost);
    EXPECT_EQ(shop::addSaturating(7, 10), 17);
}

TEST(Wardrobe, APurchaseIsPaidWornAndKeptOnlyOnceItIsOnDisk) {
    engine::TestDataFolder folder;
    shop::Wardrobe w;
    // 100 is less than 120, so the refusal must come before anything is counted or written; the
    // missing file shows it.
    EXPECT_EQ(shop::buy(w, look("copper"), 100, folder.path()), shop::Deal::TooFewStones);
    EXPECT_EQ(w.spent, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / shop::FILE_NAME));

    // The stones passed in are the save's total, not what is left. The purchase only raises spent,
    // and wallet() works out 300 - 120 = 180.
    ASSERT_EQ(shop::buy(w, look("copper"), 300, folder.path()), shop::Deal::Bought);
    EXPECT_EQ(shop::wallet(300, w), 180);
    EXPECT_EQ(shop::wearing(w, kLooks, "cauldron"), &look("copper"));
    // 180 stones would still pay for a second one, so it is ownership that stops the deal, not the
    // price.
    EXPECT_EQ(shop::buy(w, look("copper"), 300, folder.path()), shop::Deal::AlreadyOwned);
    EXPECT_EQ(shop::buy(w, look("iron"), 0, folder.path()), shop::Deal::AlreadyOwned) << "free looks are owned";

    // A fresh load must agree with the wardrobe in memory in all three fields.
    const shop::Wardrobe again = shop::load(folder.path(), kLooks);
    EXPECT_EQ(again.spent, 120);
    EXPECT_EQ(again.owned, w.owned);
    EXPECT_EQ(again.equipped, w.equipped);

    // Back to the free pot and on with the copper one, each kept.
    ASSERT_TRUE(shop::equip(w, look("iron"), folder.path()));
    EXPECT_EQ(shop::wearing(shop::load(folder.path(), kLooks), kLooks, "cauldron"), &look("iron"));
    EXPECT_FALSE(shop::equip(w, look("candy"), folder.path())) << "a look not bought cannot be worn";

    // A save that lost its stones (an older one put back, or a fresh one) does not take the
    // stones earned from now on for looks paid before; the looks stay bought.
    shop::Wardrobe lost = w;
    // Spent drops from 120 to the 30 stones the save holds. At 80 stones the player then has 50 to
    // spend; with spent left at 120, the next 90 stones earned would have bought nothing.
    shop::settle(lost, 30, folder.path());
    EXPECT_EQ(shop::wallet(30, lost), 0);
    EXPECT_EQ(shop::wallet(80, lost), 50);
    EXPECT_EQ(shop::load(folder.path(), kLooks).spent, 30);
    EXPECT_TRUE(shop::owns(lost, look("copper")));
    // Settling only lowers spent: 30 is within 500, so it stays.
    shop::settle(lost, 500, folder.path());
    EXPECT_EQ(lost.spent, 30) << "a save holding more changes nothing";

    // A folder that cannot be written: nothing is paid, nothing is bought.
    shop::Wardrobe before = w;
    // With 1000 stones and 120 spent the candy belt is affordable, so the failed write is the only
    // reason for the refusal, and w must be left as it was.
    EXPECT_EQ(shop::buy(w, look("candy"), 1000, folder.path() / "gone" / "away"), shop::Deal::NotSaved);
    EXPECT_EQ(w.spent, before.spent);
    EXPECT_EQ(w.owned, before.owned);
}

// The temporary stream closes at the end of the statement, so the whole text is on disk before
// load reads it. Binary mode keeps the bytes as given.
void write(const std::filesystem::path& f, const std::string& text) { std::ofstream(f, std::ios::binary) << text; }

TEST(Wardrobe, ADamagedEntryIsPutRightWithOneLineAndADamagedFileCostsNoStones) {
    // lines is how many log lines the load may write, one for each entry put right. A spent of
    // "lots" and an owned 7 make two, yet "copper" is kept. A number too large is held at kMost,
    // and an unknown owned id is kept, both without a line. Text that is not JSON, or version 2,
    // drops the whole file with a single line.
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
        {R"({"version":1,"spent":10,"owned":["copper","candy"]})", 10, {"copper", "candy"}, {}, 0},
        {R"({"version":1,"spent":18446744073709551615})", kMost, {}, {}, 0},
        {R"({"version":1,"spent":"lots","owned":["copper", 7]})", 0, {"copper"}, {}, 2},
        {R"({"version":1,"equipped":{"cauldron":"candy","belt":"candy","shop":"nowhere"}})", 0, {}, {}, 3},
        {R"({"version":1,"spent":0,"owned":["from_a_newer_list"]})", 0, {"from_a_newer_list"}, {}, 0},
        {"not json at all", 0, {}, {}, 1},
        {R"({"version":2,"spent":999,"owned":["copper"]})", 0, {}, {}, 1},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no file is left over from the one before.
        engine::TestDataFolder folder;
        write(folder.path() / shop::FILE_NAME, c.file);
        // Starts just before the load, so the count holds only what the load logs.
        engine::log::Capture log;
        const shop::Wardrobe w = shop::load(folder.path(), kLooks);
        EXPECT_EQ(w.spent, c.spent) << c.file;
        EXPECT_EQ(w.owned, c.owned) << c.file;
        EXPECT_EQ(w.equipped, c.equipped) << c.file;
        EXPECT_EQ(log.texts().size(), c.lines) << c.file;
    }
}

}  // namespace

namespace {

TEST(Looks, TheShippedListHasAFreeLookForEachSlotAndEveryPicture) {
    engine::log::Capture log;
    const auto& looks = shop::shippedLooks();
    for (const char* slot : shop::kSlots) {
        const shop::Look* free = shop::defaultLook(looks, slot);
        // Stops here when a slot has no default look, naming the slot.
        ASSERT_NE(free, nullptr) << slot;
        std::size_t forSale = 0;
        // The comparison is worked out first and adds 0 or 1, so this counts the looks in the slot
        // that cost something.
        for (const auto& l : looks) forSale += l.slot == slot && l.price > 0;
        EXPECT_GE(forSale, 1u) << slot;
    }
    // Pictures are listed without an extension; each must resolve to an .svg file.
    for (const auto& l : looks) EXPECT_TRUE(engine::Resources::findFile(l.picture, {".svg"})) << l.picture;
    EXPECT_TRUE(log.texts().empty());
}

// One good entry is followed by four bad ones, each wrong in a different way. The first holder of
// an id keeps it, so "A" stays and "A again" goes.
TEST(Looks, ABadEntryIsLeftOutByName) {
    engine::TestDataFolder folder;
    const auto file = folder.path() / "looks.json";
    std::ofstream(file) << R"({"looks": [
        {"id": "a", "name": "A", "slot": "belt", "picture": "Sprites/Scene/Conveyor", "price": 0},
        {"id": "a", "name": "A again", "slot": "belt", "picture": "Sprites/Scene/Conveyor", "price": 5},
        {"id": "b", "name": "B", "slot": "roof", "picture": "Sprites/Scene/Conveyor", "price": 5},
        {"id": "c", "name": "C", "slot": "belt", "picture": "Sprites/Scene/Conveyor", "price": -1},
        {"id": "d", "name": "D", "slot": "belt", "price": 5}]})";
    engine::log::Capture log;
    const auto looks = shop::loadLooks(file);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].name, "A");
    const auto lines = log.texts();
    // Must stop on a wrong count, since the checks below index the lines. Positions in the
    // messages count from 0: "look 1" is the second entry.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("look 1: the id \"a\" is taken"), std::string::npos);
    EXPECT_NE(lines[1].find("look 2: unknown slot \"roof\""), std::string::npos);
    EXPECT_NE(lines[2].find("look 3: \"price\" is not a whole number from 0"), std::string::npos);
    EXPECT_NE(lines[3].find("look 4: no \"picture\""), std::string::npos);
}

}  // namespace

// The progress record's own operations: construction, raising the best, upgrade, bytes.
#include <gtest/gtest.h>

#include "progress/save_fixture.hpp"
#include "progress/runtime_game_progress.hpp"

namespace savetest {
namespace {

using PlayerProgressTest = SaveFixture;

TEST_F(PlayerProgressTest, StartsWithDefaultsAtTheLocalTime) {
    PlayerProgress p;
    EXPECT_EQ(p.magicStone, 0);
    EXPECT_EQ(p.highestOrder, 0);
    EXPECT_TRUE(p.showTutorialAtFirstTime);
    EXPECT_EQ(p.version, 10000);
    EXPECT_EQ(PlayerProgress::SAVE_VERSION, 10000);
    // Exact equality works only because the fixture fixes both the clock and the time zone before
    // the record is built.
    EXPECT_EQ(p.saveDateTime, (DateTime{FIXED_LOCAL_TICKS, DateTime::Kind::Local}));
}

TEST_F(PlayerProgressTest, SetHighestOrderOnlyRaises) {
    const struct {
        std::int64_t before, offered, after;
    } cases[] = {{0, 5, 5},   {0, -1, 0}, {0, 0, 0},
                 {7, 7, 7},   {7, 3, 7},  {7, INT64_MAX, INT64_MAX},
                 {-3, -2, -2}};
    for (const auto& c : cases) {
        PlayerProgress p;
        p.highestOrder = c.before;
        p.setHighestOrder(c.offered);
        EXPECT_EQ(p.highestOrder, c.after) << c.before << " offered " << c.offered;
    }
}

TEST_F(PlayerProgressTest, UpgradeRaisesOlderVersionsOnly) {
    // The first entry spells out std::pair so that the element type can be deduced from it, and
    // the others can then be bare braces. Version 10001 stays as it is, so newer data is not
    // lowered.
    for (auto [before, after] :
         {std::pair{9000, 10000}, {INT32_MIN, 10000}, {10000, 10000}, {10001, 10001}}) {
        PlayerProgress p;
        p.version = before;
        p.upgradeData();
        p.verifyData();
        EXPECT_EQ(p.version, after);
    }
}

TEST_F(PlayerProgressTest, BytesRoundTrip) {
    PlayerProgress p;
    p.magicStone = 1234;
    p.highestOrder = 56;
    p.showTutorialAtFirstTime = false;
    // One below the current version on purpose: reading must return 9999 unchanged, since
    // upgrading is a separate call.
    p.version = 9999;
    const auto back = p.FromByteArray(p.ToByteArray());
    ASSERT_TRUE(back);
    // The casts compare only the stored fields, which are the part that travels through the bytes.
    EXPECT_EQ(static_cast<const ProgressFields&>(*back), static_cast<const ProgressFields&>(p));
    EXPECT_EQ(back->SAVE_VERSION, 10000);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PlayerProgressTest, FromByteArrayRefusesEmptyAndBadBytes) {
    PlayerProgress p;
    EXPECT_FALSE(p.FromByteArray({}));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log_.lines()[0].text, "Serialization of zero sized array!");

    log_.clear();
    auto bytes = p.ToByteArray();
    // Forty bytes end inside the library name, so the reader runs out of data. Only the fixed
    // start of the log text is checked, as the reader's reason follows it.
    bytes.resize(40);
    EXPECT_FALSE(p.FromByteArray(bytes));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log_.lines()[0].text.rfind("Error when reading stream: ", 0), 0u)
        << log_.lines()[0].text;

    // A message whose root is null holds no record, and that is not an error.
    log_.clear();
    const std::vector<std::uint8_t> null = {0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1,
                                            0, 0, 0, 0, 0, 0,    0,    10,   11};
    EXPECT_FALSE(p.FromByteArray(null));
    EXPECT_TRUE(log_.lines().empty());
}

TEST(RuntimeGameProgress, NewGameClearsEverything) {
    // Starts with each member away from its cleared value, so one that NewGame left alone would
    // show.
    RuntimeGameProgress r{99, true, true, true};
    r.NewGame();
    EXPECT_EQ(r.currentScore, 0);
    EXPECT_FALSE(r.Test_WTFSkill || r.Test_WTFMental || r.Test_ShowStatistics);
}

}  // namespace
}  // namespace savetest

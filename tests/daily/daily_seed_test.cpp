/*
 * Pins down the path from a calendar day to the seed of its game. Text is parsed into a date,
 * dates convert to and from day counts since 1970, and the text form is what DailySeed turns into
 * a 64-bit number. The date tests check these conversions against each other over a long span. The
 * seed tests fix one known value, give 0 for text that is no valid date, and measure how much the
 * seeds of adjacent days differ.
 */
#include "daily/daily_seed.hpp"

#include <gtest/gtest.h>

#include <bitset>
#include <set>

namespace {

TEST(IsoDate, AcceptsOnlyRealDaysInTheExactForm) {
    struct Case { const char* text; bool ok; };
    // The leap rule is covered from both sides: 2000 has a 29 February, 2100 does not. 1900-02-28
    // is a real day but must still be refused. The malformed rows cover a missing digit, stray
    // spaces, a sign and trailing text.
    const Case cases[] = {
        {"2026-12-25", true},  {"2024-02-29", true},  {"2000-02-29", true}, {"2026-01-31", true},
        {"2025-02-29", false}, {"1900-02-28", false}, {"2100-02-29", false}, {"2026-04-31", false},
        {"2026-13-01", false}, {"2026-00-10", false}, {"2026-01-00", false}, {"2026-1-01", false},
        {"2026-01-01 ", false}, {" 2026-01-01", false}, {"2026/01/01", false}, {"20260101", false},
        {"", false}, {"2026-01-0x", false}, {"+026-01-01", false}, {"2026-01-01'; --", false},
    };
    for (const auto& c : cases) {
        daily::IsoDate d;
        EXPECT_EQ(daily::ParseIsoDate(c.text, d), c.ok) << c.text;
        if (c.ok) {
            // Formatting must give back the very text that was parsed, so each accepted day has
            // one spelling.
            EXPECT_EQ(daily::FormatIsoDate(d), c.text);
        }
    }
}

TEST(IsoDate, UtcDateAndDayCountAgreeAcrossCenturies) {
    EXPECT_EQ(daily::FormatIsoDate(daily::UtcDate(0)), "1970-01-01");
    // One second before midnight still belongs to the 25th. 1798243200 is exactly 20813 * 86400,
    // the first second of the next day.
    EXPECT_EQ(daily::FormatIsoDate(daily::UtcDate(1798243199)), "2026-12-25");  // 23:59:59 UTC
    EXPECT_EQ(daily::FormatIsoDate(daily::UtcDate(1798243200)), "2026-12-26");
    daily::IsoDate first;
    ASSERT_TRUE(daily::ParseIsoDate("2000-01-01", first));
    const std::int64_t start = daily::DaysSinceEpoch(first);
    // 150 * 366 = 54900 days reach from 2000 into 2150, across 2100, which is divisible by 4 but
    // not a leap year.
    for (std::int64_t day = start; day < start + 150 * 366; ++day) {
        // Noon of the day, so the conversion has to drop the time of day to get back to the same
        // count.
        const daily::IsoDate d = daily::UtcDate(day * 86400 + 43200);
        ASSERT_EQ(daily::DaysSinceEpoch(d), day);
        daily::IsoDate back;
        ASSERT_TRUE(daily::ParseIsoDate(daily::FormatIsoDate(d), back)) << daily::FormatIsoDate(d);
    }
}

// The value every client and the server must agree on: changing it changes every daily game.
TEST(DailySeed, IsFixedForADate) {
    // Worked out by hand from the documented recipe (docs/ARCHITECTURE.md, "The daily game").
    EXPECT_EQ(daily::DailySeed("2026-12-25"), 0x02cb943baa4221c0ull);
    // 0 stands for a date that is not valid, which is why the next test insists that real days
    // give something else.
    EXPECT_EQ(daily::DailySeed("2026-02-30"), 0u);
    EXPECT_EQ(daily::DailySeed("today"), 0u);
}

TEST(DailySeed, NeighbouringDaysShareNoPattern) {
    daily::IsoDate first;
    ASSERT_TRUE(daily::ParseIsoDate("2026-01-01", first));
    const std::int64_t start = daily::DaysSinceEpoch(first);
    std::set<std::uint64_t> seen;
    std::uint64_t previous = 0;
    double flipped = 0, lowFlipped = 0;
    const int days = 3650;
    for (int i = 0; i < days; ++i) {
        const std::string date = daily::FormatIsoDate(daily::UtcDate((start + i) * 86400));
        const std::uint64_t seed = daily::DailySeed(date);
        ASSERT_NE(seed, 0u);
        seen.insert(seed);
        if (i > 0) {
            // XOR leaves a 1 for each bit that differs. Unrelated 64-bit values differ in 32 bits
            // on average; seeds that merely counted up would differ in about 2.
            flipped += std::bitset<64>(seed ^ previous).count();
            lowFlipped += std::bitset<32>((seed ^ previous) & 0xffffffffu).count();
        }
        previous = seed;
    }
    // The set drops duplicates, so a full count means no two of the 3650 days share a seed.
    EXPECT_EQ(seen.size(), static_cast<size_t>(days));
    // There is one pair fewer than days, hence 3649. Chance moves an average over that many pairs
    // by less than 0.1, so the tolerance leaves ample room.
    EXPECT_NEAR(flipped / (days - 1), 32.0, 1.0);
    // The low word too: a generator seeded from 32 bits sees only these.
    EXPECT_NEAR(lowFlipped / (days - 1), 16.0, 0.7);
}

}  // namespace

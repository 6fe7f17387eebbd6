// Local wall-clock conversion into ticks, and the clock tests fix.
#include <gtest/gtest.h>

#include "progress/save_fixture.hpp"

namespace savetest {
namespace {

using namespace std::chrono;

TEST(DateTime, LocalTicksFollowTheZone) {
    constexpr std::int64_t EPOCH = DateTime::UNIX_EPOCH_TICKS,
                           HOUR = 3600 * DateTime::TICKS_PER_SECOND;
    const struct {
        const char* zone;
        system_clock::time_point at;
        std::int64_t ticks;
    } cases[] = {
        {"UTC", system_clock::time_point{}, EPOCH},
        {"<+02>-2", fixedTime(), FIXED_LOCAL_TICKS},
        {"<-05>5", system_clock::time_point{}, EPOCH - 5 * HOUR},
        // Half a second before 1970 in UTC: the fraction counts forward from the whole second.
        {"UTC", system_clock::time_point{milliseconds{-500}}, EPOCH - 5'000'000},
        // 2000-03-01, after a leap day of a century year that is a leap year.
        {"UTC", system_clock::time_point{seconds{951868800}}, 630874656000000000},
    };
    for (const auto& c : cases) {
        ScopedZone zone(c.zone);
        EXPECT_EQ(DateTime::localFrom(c.at), (DateTime{c.ticks, DateTime::Kind::Local})) << c.zone;
    }
}

TEST(DateTime, RepeatedHourIsMarkedOnItsFirstPass) {
    ScopedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");  // clocks go back at 03:00 on 2024-10-27
    constexpr std::int64_t LOCAL_0230 = 638655930000000000;  // 2024-10-27 02:30
    const struct {
        std::int64_t utc;
        DateTime local;
    } cases[] = {
        {1729989000, {LOCAL_0230, DateTime::Kind::LocalAmbiguousDst}},  // 00:30 UTC, summer time
        {1729992600, {LOCAL_0230, DateTime::Kind::Local}},              // 01:30 UTC, winter time
        {1729985400, {LOCAL_0230 - 3600 * DateTime::TICKS_PER_SECOND, DateTime::Kind::Local}},
        {1719792000, {638553960000000000, DateTime::Kind::Local}},  // 2024-07-01 02:00 summer
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTime::localFrom(system_clock::time_point{seconds{c.utc}}), c.local) << c.utc;
}

TEST(DateTime, BinaryFormKeepsKindInTheTopBits) {
    const DateTime d{FIXED_LOCAL_TICKS, DateTime::Kind::Local};
    EXPECT_EQ(d.toBinary(), 0x88dc7653f5660407u);
    DateTime back;
    ASSERT_TRUE(DateTime::fromBinary(d.toBinary(), back));
    EXPECT_EQ(back, d);
    EXPECT_TRUE(DateTime::fromBinary(std::uint64_t(DateTime::MAX_TICKS) | (3ull << 62), back));
    EXPECT_EQ(back.kind, DateTime::Kind::LocalAmbiguousDst);
    EXPECT_FALSE(DateTime::fromBinary(std::uint64_t(DateTime::MAX_TICKS) + 1, back));
}

TEST(DateTime, ClockCanBeFixedAndRestored) {
    ScopedZone zone(FIXED_ZONE);
    localClock::set([] { return fixedTime(); });
    EXPECT_EQ(localClock::now().ticks, FIXED_LOCAL_TICKS);
    localClock::set(nullptr);
    EXPECT_GT(localClock::now().ticks, FIXED_LOCAL_TICKS);
}

}  // namespace
}  // namespace savetest

#pragma once
// The daily game's seed: every player's game on one calendar date starts from the same seed,
// and the score server checks a daily run against it. One definition for the game and server.
#include <cstdint>
#include <string>
#include <string_view>

namespace daily {

struct IsoDate {
    int year = 0;   // 2000..9999
    int month = 0;  // 1..12
    int day = 0;    // 1..days in that month
    bool operator==(const IsoDate&) const = default;
};

// Exactly "YYYY-MM-DD" naming a real day (leap years counted) from 2000 on; false otherwise.
bool ParseIsoDate(std::string_view text, IsoDate& out);
// "YYYY-MM-DD".
std::string FormatIsoDate(const IsoDate& date);
// The UTC date `unixSeconds` falls on.
IsoDate UtcDate(std::int64_t unixSeconds);
// Today's UTC date, "YYYY-MM-DD", by the system clock.
std::string TodayUtc();
// Days since 1970-01-01 (negative before it).
std::int64_t DaysSinceEpoch(const IsoDate& date);

// FNV-1a 64 of "brewmire daily " + the date, spread by a 64-bit finaliser so that
// consecutive dates differ in every bit; 0 when the text is not a valid date.
std::uint64_t DailySeed(std::string_view isoDate);

}  // namespace daily

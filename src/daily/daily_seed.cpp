/*
 * Turns a calendar date into a repeatable 64-bit seed, and converts between ISO text, civil dates
 * and day counts from 1970-01-01 in UTC. DailySeed checks the text with ParseIsoDate before
 * hashing it, so 0 marks a bad date and no valid date yields it.
 */
#include "daily/daily_seed.hpp"

#include <fmt/format.h>

#include <chrono>

namespace daily {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must already be known to lie in 1 to 12.
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Reads `count` ASCII digits at `at`; false on anything else.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

bool ParseIsoDate(std::string_view text, IsoDate& out) {
    // The length is checked first, which keeps the fixed positions read here and in Digits inside
    // the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    IsoDate d;
    if (!Digits(text, 0, 4, d.year) || !Digits(text, 5, 2, d.month) || !Digits(text, 8, 2, d.day))
        return false;
    if (d.year < 2000 || d.month < 1 || d.month > 12) return false;
    if (d.day < 1 || d.day > DaysInMonth(d.year, d.month)) return false;
    // Written only on success, so a failed parse leaves the caller's date as it was.
    out = d;
    return true;
}

std::string FormatIsoDate(const IsoDate& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

// Days from civil date and back: the proleptic Gregorian calendar in 400-year eras.
std::int64_t DaysSinceEpoch(const IsoDate& date) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    const std::int64_t y = date.month <= 2 ? date.year - 1 : date.year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (date.month + 9) % 12;
    // The fraction gives the days before month mp, with March as 0: for April, (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2000-03-01 the era is 5 and doe is 0, so 5 * 146097 - 719468 = 11017 days.
    return era * 146097 + doe - 719468;
}

IsoDate UtcDate(std::int64_t unixSeconds) {
    // Integer division truncates towards zero, so negative times are shifted first: -1 becomes
    // -86400 / 86400 = -1, the day before the epoch.
    std::int64_t z = (unixSeconds >= 0 ? unixSeconds : unixSeconds - 86399) / 86400 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections remove leap days before dividing: the era's last day, 146096, gives 145999 /
    // 365 = 399, where the plain division would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    IsoDate d;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

std::string TodayUtc() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return FormatIsoDate(UtcDate(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

std::uint64_t DailySeed(std::string_view isoDate) {
    IsoDate parsed;
    if (!ParseIsoDate(isoDate, parsed)) return 0;
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](std::string_view part) {
        for (unsigned char c : part) {
            h ^= c;
            h *= 0x100000001b3ull;
        }
    };
    // The prefix is hashed into each seed, so altering it changes the result for the dates already
    // in use.
    mix("brewmire daily ");
    mix(isoDate);
    // FNV-1a alone moves mostly the high bits for a change in the last character; the
    // finaliser (splitmix64's) makes every output bit depend on every input bit.
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    // Zero is kept for a bad date, so a hash of 0 becomes 1.
    return h == 0 ? 1 : h;
}

}  // namespace daily

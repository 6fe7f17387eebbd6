/*
 * Converts clock instants to local wall-clock ticks, and ticks to and from the 64-bit saved form.
 * localFrom sets the sub-second part aside, lets the C library apply the zone rules to whole
 * seconds, then rebuilds the ticks from the calendar fields.
 */
#include "progress/date_time.hpp"

#include <algorithm>
#include <ctime>

namespace {

constexpr std::int64_t TICKS_PER_DAY = 86'400 * DateTime::TICKS_PER_SECOND;
constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << 62) - 1;

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t daysFromYearOne(int year, int month, int day) {
    using namespace std::chrono;
    const auto date = sys_days{std::chrono::year{year} / month / day};
    const auto epoch = sys_days{std::chrono::year{1} / January / 1};
    return (date - epoch).count();
}

// Summer time whose wall clock comes round again once the clocks go back.
bool inRepeatedSummerHour(std::time_t secs, const std::tm& local) {
    if (local.tm_isdst <= 0) return false;
    std::tm later{};
    const std::time_t dayLater = secs + 86'400;
    if (!localtime_r(&dayLater, &later)) return false;
    // Say 03:00 at UTC+2 becomes 02:00 at UTC+1, so back is 3600. From 02:30 summer time, 3600 s
    // on reads 02:30 again at UTC+1: repeated. From 01:30 it is still UTC+2 then: not repeated.
    const long back = local.tm_gmtoff - later.tm_gmtoff;
    if (back <= 0) return false;
    const std::time_t again = secs + back;
    std::tm repeat{};
    return localtime_r(&again, &repeat) && repeat.tm_gmtoff == later.tm_gmtoff;
}

}  // namespace

DateTime DateTime::localFrom(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    // Floor rather than truncation keeps the fraction from going negative before 1970: one tick
    // before the epoch is second -1 with fraction 9,999,999.
    const auto since =
        floor<duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>>(t.time_since_epoch());
    const auto seconds = floor<std::chrono::seconds>(since);
    const std::int64_t fraction = (since - seconds).count();
    const std::time_t secs = static_cast<std::time_t>(seconds.count());

    std::tm tm{};
    if (!localtime_r(&secs, &tm)) {
        // No local rules for this instant: keep the UTC reading rather than fail.
        const std::int64_t ticks = UNIX_EPOCH_TICKS + since.count();
        return {std::clamp<std::int64_t>(ticks, 0, MAX_TICKS), Kind::Local};
    }
    const std::int64_t days = daysFromYearOne(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    const std::int64_t secondOfDay = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    const std::int64_t ticks = days * TICKS_PER_DAY + secondOfDay * TICKS_PER_SECOND + fraction;
    const Kind kind = inRepeatedSummerHour(secs, tm) ? Kind::LocalAmbiguousDst : Kind::Local;
    return {std::clamp<std::int64_t>(ticks, 0, MAX_TICKS), kind};
}

std::uint64_t DateTime::toBinary() const {
    return (static_cast<std::uint64_t>(ticks) & TICKS_MASK) |
           (static_cast<std::uint64_t>(kind) << 62);
}

bool DateTime::fromBinary(std::uint64_t raw, DateTime& out) {
    const auto ticks = static_cast<std::int64_t>(raw & TICKS_MASK);
    // 62 bits can hold more than MAX_TICKS, so the masked value still needs this check; out is
    // left untouched on failure.
    if (ticks > MAX_TICKS) return false;
    out = {ticks, static_cast<Kind>(raw >> 62)};
    return true;
}

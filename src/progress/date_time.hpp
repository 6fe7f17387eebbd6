#pragma once
// A point in time as the save file stores it: 100 ns ticks since 0001-01-01 plus a 2-bit kind.
#include <chrono>
#include <cstdint>

struct DateTime {
    // Kind 3 is a local time inside the repeated hour of a daylight-saving change.
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    std::int64_t ticks = 0;
    Kind kind = Kind::Local;

    // The wall-clock time of `t` in the process's time zone (the C library's rules), kind
    // local; the first pass through an hour that the clocks go back over is marked as such.
    static DateTime localFrom(std::chrono::system_clock::time_point t);

    // The 64-bit form: ticks in the low 62 bits, kind in the top two.
    std::uint64_t toBinary() const;
    // False when the ticks lie beyond the last representable instant.
    static bool fromBinary(std::uint64_t raw, DateTime& out);

    bool operator==(const DateTime&) const = default;
};

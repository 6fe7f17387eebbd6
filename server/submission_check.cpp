/*
 * Decides whether a posted body may be queued, with the cheapest tests first: its size, then
 * whether it parses, then assists and step count, and last the seed and date of a daily game. The
 * first test that fails gives the refusal, and nullopt means that all passed. No state is kept,
 * and the caller supplies today's date.
 */
#include "submission_check.hpp"

#include "daily/daily_seed.hpp"
#include "replay/replay_file.hpp"

#include <fmt/format.h>

namespace server {
namespace {

// A daily game is scored from the day before its date (time zones ahead of UTC) until a
// week after it (a phone that was offline posts late).
constexpr std::int64_t kDaysEarly = 1;
constexpr std::int64_t kDaysLate = 7;

// The caller must have checked that r.daily is set.
std::optional<Refusal> CheckDaily(const replay::Replay& r, const std::string& todayUtc) {
    const std::string& date = *r.daily;
    if (r.seed != daily::DailySeed(date) || r.draws != 0)
        return Refusal{422, fmt::format("not the daily game of {0}: it was played from another seed", date)};
    daily::IsoDate day, today;
    if (!daily::ParseIsoDate(date, day) || !daily::ParseIsoDate(todayUtc, today))
        return Refusal{400, "its daily date is not YYYY-MM-DD"};
    // Positive for a date still to come. On the 10th, the game of the 11th gives 1 and passes, the
    // 12th gives 2 and is refused; the 3rd gives -7 and passes, the 2nd is closed.
    const std::int64_t ahead = daily::DaysSinceEpoch(day) - daily::DaysSinceEpoch(today);
    if (ahead > kDaysEarly) return Refusal{422, fmt::format("the daily game of {0} has not begun", date)};
    if (-ahead > kDaysLate) return Refusal{422, fmt::format("the board of {0} is closed", date)};
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> CheckSubmission(const std::string& bytes, const std::string& todayUtc, std::int64_t maxSteps) {
    if (bytes.empty()) return Refusal{400, "the body is not a replay"};
    if (bytes.size() > kMaxReplayBytes) return Refusal{413, "a replay is at most 1 MB"};
    const auto read = replay::Read({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!read.replay) return Refusal{400, read.error};
    const replay::Replay& r = *read.replay;
    if (!r.assists.empty()) return Refusal{422, "games played with assists are not scored on the boards"};
    // This is the step count the replay itself records; exactly maxSteps still passes.
    if (r.result.endStep > static_cast<std::uint64_t>(maxSteps))
        return Refusal{422, fmt::format("the game runs {0} steps, more than the {1} a scored game may", r.result.endStep, maxSteps)};
    if (r.daily) return CheckDaily(r, todayUtc);
    return std::nullopt;
}

}  // namespace server

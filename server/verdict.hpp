#pragma once
// What re-playing a submitted replay proved.
#include "verify_cost.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace server {

struct Verdict {
    enum class Kind {
        Accepted,     // the server's own re-play gave the recorded result
        Rejected,     // it did not, or the replay broke a rule (reason says which)
        Unavailable,  // nothing was proved either way (no verifier, it failed): try later
    };
    Kind kind = Kind::Unavailable;
    std::string reason;
    int ordersCompleted = 0;
    std::optional<std::string> daily;  // "YYYY-MM-DD" for a daily game
    std::string played;                // what the re-played game came to, when it came to an end

    static Verdict accepted(int orders, std::optional<std::string> daily) {
        return {Kind::Accepted, {}, orders, std::move(daily), {}};
    }
    static Verdict rejected(std::string reason) { return {Kind::Rejected, std::move(reason), 0, {}, {}}; }
    static Verdict unavailable(std::string reason) {
        return {Kind::Unavailable, std::move(reason), 0, {}, {}};
    }
};

// How far one verification may go before it is cut off and rejected.
struct VerifyLimits {
    std::int64_t maxSteps = 60 * 60 * 60;  // an hour of play at 60 steps a second
    double maxCpuSeconds = 10.0;
    std::int64_t maxMemoryBytes = std::int64_t{1} << 30;
};

class Verifier {
public:
    virtual ~Verifier() = default;
    // Re-plays `replay`; safe to call from several threads at once.
    virtual Verdict verify(const std::string& replay) = 0;
    // What verifying has cost so far.
    virtual VerifyTotals totals() const { return {}; }
};

}  // namespace server

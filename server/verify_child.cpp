#include "verify_child.hpp"

#include "submission_check.hpp"

#include "replay/replay_file.hpp"
#include "replay/verify.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace server {
namespace {

std::string ReadStdin(size_t limit) {
    std::string bytes;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        bytes.append(buffer, n);
        if (bytes.size() > limit) break;
    }
    return bytes;
}

Verdict VerifyHere(const std::string& bytes, const VerifyLimits& limits) {
    if (bytes.size() > kMaxReplayBytes) return Verdict::rejected("a replay is at most 1 MB");
    const auto read = replay::Read({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!read.replay) return Verdict::rejected(read.error);
    replay::Limits l;
    l.maxSteps = static_cast<std::uint64_t>(limits.maxSteps);
    l.maxSeconds = limits.maxCpuSeconds;
    const replay::Verdict v = replay::Verify(*read.replay, l);
    if (!v.ok) return Verdict::rejected(v.reason);
    return Verdict::accepted(static_cast<int>(v.result.ordersCompleted), read.replay->daily);
}

}  // namespace

int RunVerifyChild(const ServerOptions& options) {
    // The game runs headless here: no window, no sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Verdict v = VerifyHere(ReadStdin(kMaxReplayBytes), options.limits);
    nlohmann::json out;
    if (v.kind == Verdict::Kind::Accepted) {
        out = {{"result", "accepted"}, {"ordersCompleted", v.ordersCompleted},
               {"daily", v.daily ? nlohmann::json(*v.daily) : nlohmann::json(nullptr)}};
    } else {
        out = {{"result", v.kind == Verdict::Kind::Rejected ? "rejected" : "unavailable"}, {"reason", v.reason}};
    }
    std::printf("%s\n", out.dump().c_str());
    return 0;
}

}  // namespace server

/*
 * Turns the replay options into either a finished run with an exit code or a Plan for the run to
 * follow. flagsOf collects the options, then prepare checks them and, for a headless playback or a
 * verification, does the whole job itself through playHeadless or verify. failLine puts a reason
 * on stderr and gives exit code 1, while results go to stdout. The options register themselves
 * during static initialisation.
 */
#include "replay/flags.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "replay/session.hpp"
#include "replay/verify.hpp"

namespace replay {
namespace {

int failLine(const std::string& line) {
    std::fprintf(stderr, "brewmire: %s\n", line.c_str());
    return 1;
}

// Found out before the game is played, not after: the file can be made where it is asked for.
std::string unwritable(const std::string& file) {
    // Append mode creates a missing file but leaves the bytes of an existing one alone; a file
    // this probe created is removed again.
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (!f) return fmt::format("cannot write the replay to {0}", file);
    std::fclose(f);
    if (!existed) std::filesystem::remove(file, ec);
    return {};
}

int playHeadless(Plan plan, const engine::Options& options) {
    // Shared with the world's session, which fills it while the app runs, so the result can be
    // read here after run returns.
    auto outcome = std::make_shared<Playback>();
    plan.outcome = outcome;
    engine::App app(options);
    usePlan(app, std::move(plan));
    const int code = app.run();
    const Playback& pb = *outcome;
    // A game that did not end has no result to print; one that ended differently still prints the
    // result it reached before failing.
    if (!pb.ended) return failLine(pb.difference.empty() ? "the replayed game did not come to its end" : pb.difference);
    std::printf("Result: %s\n", pb.result.line().c_str());
    if (!pb.reproduced) return failLine("the replay does not reproduce: " + pb.difference);
    return code;
}

int verify(const Replay& r, const engine::Options& options) {
    // Only the verdict is printed; the log goes where it was asked to, else nowhere.
    if (options.logFile.empty()) engine::log::setQuiet(true);
    else if (!engine::log::toFile(options.logFile)) return 1;
    const Verdict v = Verify(r);
    if (!v.ok) return failLine("the replay does not reproduce: " + v.reason);
    std::printf("Result: %s\n", v.result.line().c_str());
    return 0;
}

}  // namespace

Flags flagsOf(const engine::Options& options, std::string& error) {
    Flags f;
    f.record = options.value("--record").value_or("");
    f.replay = options.value("--replay").value_or("");
    f.verify = options.value("--verify").has_value();
    // At most one of these two errors can apply, since the first needs an empty replay name and
    // the second a non-empty one.
    if (f.verify && f.replay.empty()) error = "--verify needs --replay FILE";
    if (!f.record.empty() && !f.replay.empty()) error = "--record and --replay do not go together";
    return f;
}

std::optional<int> prepare(const Flags& flags, engine::Options& options, Plan& plan) {
    if (flags.verify && !options.headless) return failLine("--verify needs --headless");
    // Adjacent floats near 1/60 lie about 1.9e-9 apart, so the 1e-9 tolerance below admits only
    // the very same float.
    if (!flags.record.empty() || !flags.replay.empty()) {
        // A replay is a game of 1/60 s steps; another step would be another game.
        if (std::fabs(options.fixedDt - 1.0f / kStepsPerSecond) > 1e-9f)
            return failLine("replays are played at the standard step: leave out --dt");
    }
    if (!flags.record.empty()) {
        if (auto why = unwritable(flags.record); !why.empty()) return failLine(why);
        plan = Plan{};
        plan.recordFile = flags.record;
        return std::nullopt;
    }
    if (flags.replay.empty()) return std::nullopt;
    ReadResult read = ReadFile(flags.replay);
    if (!read.replay) return failLine(fmt::format("{0}: {1}", flags.replay, read.error));
    if (flags.verify) return verify(*read.replay, options);
    // The name has to match the scene on which the session starts a playback. The seed alone is
    // not the full generator state; the session restores seed and draws together when that scene
    // loads.
    options.scene = "Game";
    options.seed = read.replay->seed;
    plan = Plan{};
    plan.watch = *read.replay;
    // Games played after the playback in this same run are not kept either.
    plan.keepGames = false;
    plan.quitAtEnd = options.headless;
    if (options.headless) return playHeadless(std::move(plan), options);
    return std::nullopt;
}

}  // namespace replay

namespace {
std::string needsFile(const std::string& flag, const std::string& value) {
    return value.empty() ? flag + " needs a file" : std::string();
}

[[maybe_unused]] const bool registered = [] {
    engine::App::addOption({"--record", "FILE", false, "record this run's first game into FILE (a replay)",
                            [](const std::string& v) { return needsFile("--record", v); }});
    engine::App::addOption({"--replay", "FILE", false,
                            "play a replay back (in a window: Enter 1x/2x/4x, Esc skips to the end)",
                            [](const std::string& v) { return needsFile("--replay", v); }});
    engine::App::addOption({"--verify", "", false,
                            "with --replay and --headless: exit 0 and print the result only when\n"
                            "the replay reproduces the result it recorded",
                            nullptr});
    return true;
}();
}  // namespace

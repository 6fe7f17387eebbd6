#pragma once
// The replay flags of the brewmire command line: --record FILE, --replay FILE, --verify.
#include <optional>
#include <string>

#include "engine/core/options.hpp"
#include "replay/session.hpp"

namespace replay {

struct Flags {
    std::string record;  // this run's first game goes into this file
    std::string replay;  // the game to play back
    bool verify = false;
};

// The flags as the command line gave them (they register themselves with the App); the
// error line when they do not go together.
Flags flagsOf(const engine::Options& options, std::string& error);

// Readies the run the flags ask for. A playback headless (and a verification) runs here and
// gives the exit code; otherwise nullopt, and the run goes on as usual with `options` and
// the app's world following `plan` (replay::usePlan).
std::optional<int> prepare(const Flags& flags, engine::Options& options, Plan& plan);

}  // namespace replay

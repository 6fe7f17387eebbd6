#pragma once
// The replay flags of the brewmire command line: --record FILE, --replay FILE, --verify.
#include <optional>
#include <string>
#include <vector>

#include "engine/app/options.hpp"

namespace replay {

struct Flags {
    std::string record;  // this run's first game goes into this file
    std::string replay;  // the game to play back
    bool verify = false;
};

struct TakenFlags {
    Flags flags;
    std::vector<std::string> rest;  // the arguments that are not ours
    std::string error;
};

// Takes our flags out of the command line.
TakenFlags takeFlags(const std::vector<std::string>& args);
std::string usage();

// Readies the run the flags ask for. A playback headless (and a verification) runs here and
// gives the exit code; otherwise nullopt, and the run goes on as usual with `options`.
std::optional<int> prepare(const Flags& flags, engine::Options& options);

}  // namespace replay

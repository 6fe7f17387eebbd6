#pragma once
// The command line of the brewmire program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Options {
    bool headless = false;
    std::optional<long> frames;       // stop after this many frames
    std::optional<double> seconds;    // stop after this much game time
    std::optional<std::uint64_t> seed;
    std::string scene;                // empty: the game's first scene
    std::string logFile;
    std::string screenshot;           // PNG of the last frame
    std::string audioOut;             // WAV of everything played (headless)
    std::string frameTimes;           // text file of what each frame cost
    std::optional<float> autoplay;    // skill 0..1
    float fixedDt = 1.0f / 60.0f;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace engine

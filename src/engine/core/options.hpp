#pragma once
// What a run was asked to do: the command line of the brewmire program.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
    // Nobody hears this run (a replay proved on a server): the world gets no sound service,
    // so nothing is mixed, decoded or given a voice. No game rule listens to the sound.
    bool soundless = false;
    std::string frameTimes;           // text file of what each frame cost
    float fixedDt = 1.0f / 60.0f;
    bool help = false;
    // Options registered by the game (App::addOption) that were given: name -> value
    // ("" for one given without a value).
    std::map<std::string, std::string, std::less<>> extra;

    // The value a registered option was given, or none when it was not.
    std::optional<std::string> value(std::string_view name) const;
};

// An option the engine itself knows nothing about, registered by whoever uses it.
struct OptionSpec {
    std::string name;       // "--autoplay"
    std::string valueName;  // "SKILL" (shown in the usage); empty: a plain switch
    // Only "--name=VALUE" or "--name" alone; otherwise the value is the next argument.
    bool valueOptional = false;
    std::string help;
    // The error line for a value it refuses, empty when the value is good.
    std::function<std::string(const std::string& value)> check;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was good
};

// The registered options are known besides the engine's own.
ParseResult parseOptions(const std::vector<std::string>& args, const std::vector<OptionSpec>& registered = {});
std::string usage(const std::vector<OptionSpec>& registered = {});
// A plain decimal number ("0.4", not "+0.4", " 4", "0x4", "nan"), read the same way in every build.
bool parseDecimal(const std::string& text, float& out);

}  // namespace engine

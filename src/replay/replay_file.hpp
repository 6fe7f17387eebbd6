#pragma once
// A replay: everything one game depends on (seed, generator position, the progress it read,
// the assists it ran with) and the player's inputs stamped by simulation step, with the
// result it came to. Read and written as the ".replay" file of docs/REPLAY.md.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/input.hpp"

namespace replay {

// The file layout this program writes and the newest it reads.
inline constexpr std::uint16_t kFormatVersion = 1;
// The game's rules: raised whenever a change alters how a seeded game goes, since a replay
// only reproduces on the rules it was played with.
inline constexpr const char* kGameVersion = "1";
// Every game runs at this step; a replay of another step is another game.
inline constexpr int kStepsPerSecond = 60;
// A file larger than this is not a replay of ours (a 10-minute game is a few kilobytes).
inline constexpr std::size_t kMaxFileBytes = 4u << 20;
inline constexpr std::size_t kMaxInputs = 1u << 20;
// The longest game a replay is kept and verified for: an hour of play.
inline constexpr std::uint64_t kLongestGameSteps = 60ull * 60 * kStepsPerSecond;

// One input, taken in at the start of step `step` (the game's first step is 1).
struct Stamped {
    std::uint32_t step = 0;
    engine::InputEvent event;
};

// What the game read from the player's save when it began.
struct Progress {
    std::int64_t magicStone = 0;
    std::int64_t highestOrder = 0;
    bool firstRun = true;  // the "How to play" card still to be shown
    bool operator==(const Progress&) const = default;
};

struct Result {
    std::int64_t ordersCompleted = 0;
    std::int64_t stonesEarned = 0;
    std::string rank;          // the rank the game ended on ("F" .. "S")
    std::uint32_t endStep = 0;  // the step the game ended in
    bool operator==(const Result&) const = default;
    // A short hash of the fields, kept in the file beside them.
    std::uint64_t checksum() const;
    // "orders completed 12, magic stones earned 30, rank D, step 4810"
    std::string line() const;
};

struct Replay {
    std::string gameVersion = kGameVersion;
    std::uint64_t seed = 0;
    std::uint64_t draws = 0;            // numbers drawn from the seeded generator before the game
    std::optional<std::string> daily;   // the daily game's UTC date, "YYYY-MM-DD"
    std::map<std::string, double> assists;  // e.g. "timers": 1.5 (longer order timers)
    Progress progress;
    std::vector<Stamped> inputs;        // in step order
    Result result;
};

struct ReadResult {
    std::optional<Replay> replay;
    std::string error;  // one line, when there is no replay
};

ReadResult Read(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> Write(const Replay& replay);

ReadResult ReadFile(const std::filesystem::path& file);
// Written through a temporary file and a rename: a failed write leaves the old file.
// Empty on success, else one line saying why.
std::string WriteFile(const std::filesystem::path& file, const Replay& replay);

}  // namespace replay

#pragma once
// Which clips each sound name of the game plays, and how loud.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace synth {

struct SoundEntry {
    std::string name;
    std::vector<std::string> files;  // plain names under Sounds/SFX
    double volume = 1.0;
    std::optional<std::pair<double, double>> pitch;
};

struct SoundDatabase {
    std::string name;  // also the JSON file's name
    std::vector<SoundEntry> entries;
};

std::vector<SoundDatabase> soundDatabases();

// Writes `<assets>/Sounds/<database>.json`; returns an error text, empty on success.
std::string writeDatabase(const std::filesystem::path& assets, const SoundDatabase& db);

}  // namespace synth

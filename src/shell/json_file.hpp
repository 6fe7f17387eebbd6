#pragma once
// The small versioned JSON files the game keeps beside the save (records, the stone shop):
// read whole and checked, written whole through a temporary file and a rename.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace jsonFile {

// The file's object when it is ours at `version` or older. Missing: nothing, quietly. Unreadable,
// damaged or from a newer game: nothing, after one line saying the game starts from `fallback`;
// the bytes of a damaged or newer file are kept as "<file>.damaged".
std::optional<nlohmann::json> readVersioned(const std::filesystem::path& file, int version,
                                            const std::string& fallback);
// False, with one line naming `what`, when the file could not be written.
bool writeWhole(const std::filesystem::path& file, const nlohmann::json& j, const std::string& what);

}  // namespace jsonFile

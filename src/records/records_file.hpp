#pragma once
// "records.json" in the data folder: read once, written whole and atomically after each game.
// A damaged file, or one from a newer game, gives the defaults; its bytes are kept aside as
// "records.json.damaged" so nothing the player earned is thrown away.
#include <filesystem>

#include "records/records.hpp"

namespace records {

inline constexpr const char* FILE_NAME = "records.json";

// The records of the folder's file; the defaults (and one log line) when it cannot be used.
Records load(const std::filesystem::path& folder);
// False, with one log line, when the file could not be written.
bool save(const std::filesystem::path& folder, const Records& r);

}  // namespace records

#pragma once
// A file replaced whole or not at all: written beside itself, flushed, then renamed over.
#include <filesystem>
#include <string_view>

namespace scores {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace scores

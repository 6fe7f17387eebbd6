#pragma once
// libsndfile gives every Ogg stream a random serial number; we set a fixed one so a
// regenerated file is byte for byte the committed one.
#include <cstdint>
#include <filesystem>
#include <string>

namespace synth {

// Rewrites the serial number of every page and its checksum; returns an error text, empty on
// success.
std::string setOggSerial(const std::filesystem::path& file, std::uint32_t serial);

// A stable serial number from a text (FNV-1a).
std::uint32_t serialFor(const std::string& text);

}  // namespace synth

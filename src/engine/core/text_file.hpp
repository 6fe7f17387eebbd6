#pragma once
// Reads a whole data file for a parser. Only a regular file is read: a directory, a FIFO
// or a device in its place is refused at once instead of throwing or blocking the game.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct TextFile {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string text;
    std::string problem;  // why it was refused, to follow the file's name ("is a directory, not a file")

    bool ok() const { return status == Status::Read; }
};

// Data files are small; anything past this is damage, not content.
inline constexpr std::size_t kMaxTextFileBytes = 64u << 20;

TextFile readTextFile(const std::filesystem::path& file, std::size_t limit = kMaxTextFileBytes);

}  // namespace engine

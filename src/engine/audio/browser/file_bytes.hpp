#pragma once
// A sound file's bytes in one read (browser build): a character at a time is slow there.
#include <string>
#include <vector>

namespace engine::audio {

// Empty when the file cannot be read.
std::vector<unsigned char> readFileBytes(const std::string& file);

}  // namespace engine::audio

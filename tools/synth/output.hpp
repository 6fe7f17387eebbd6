#pragma once
// Writes rendered sound to disk through libsndfile.
#include <filesystem>
#include <string>

#include "core.hpp"

namespace synth {

struct Encoding {
    double quality = 0.4;  // Vorbis quality 0..1
};

// Each writer returns an error text, empty on success.
std::string writeMono(const std::filesystem::path& file, const Mono& samples, Encoding enc);
std::string writeStereo(const std::filesystem::path& file, const Stereo& samples, Encoding enc);

// ".ogg" where libsndfile can encode Vorbis here, else ".wav".
std::string soundExtension();

}  // namespace synth

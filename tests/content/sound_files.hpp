/*
 * Turns a resource path or database name into data the tests can examine. A database is parsed to
 * JSON, its clip paths go through clipFile to find a real file, and loadClip decodes that into
 * interleaved float samples. Failures come back as an empty optional or a JSON value that is not
 * an object, so callers must check before using a result.
 */
#pragma once
// Reads the committed sound content the way the game finds it: by resource path under assets/.
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace content {

inline std::filesystem::path assetDir() {
    return BREWMIRE_ASSET_DIR;
}

struct Clip {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }
    // No bounds check, so callers keep both indexes in range. In stereo, frame 3 of channel 1 is
    // sample 3 * 2 + 1 = 7.
    float at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

// The file behind an extension-less resource path, as the loader looks for it.
inline std::optional<std::filesystem::path> clipFile(const std::string& resourcePath) {
    // The order decides: when both files exist, the .ogg is returned.
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path p = assetDir() / (resourcePath + ext);
        if (std::filesystem::is_regular_file(p)) return p;
    }
    return std::nullopt;
}

inline std::optional<Clip> loadClip(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
    if (!in) return std::nullopt;
    Clip clip{info.samplerate, info.channels,
              std::vector<float>(static_cast<std::size_t>(info.frames * info.channels))};
    sf_count_t got = sf_readf_float(in, clip.samples.data(), info.frames);
    sf_close(in);
    // A file that decodes to fewer frames than its header announces counts as a failure; otherwise
    // the tail would pass as silence.
    if (got != info.frames) return std::nullopt;
    return clip;
}

inline nlohmann::json loadDatabase(const std::string& name) {
    std::ifstream in(assetDir() / "Sounds" / (name + ".json"));
    if (!in) return nlohmann::json();
    // The last argument turns parse exceptions off. Malformed text then yields a discarded value,
    // for which is_object() is false.
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace content

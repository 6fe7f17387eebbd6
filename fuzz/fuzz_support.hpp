#pragma once
// What every fuzz target of the game's readers shares: a quiet log, the shipped assets as
// the asset folder (so "prefab" keys and clip paths find real content), and a scratch file
// for readers that take a path.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"

namespace fuzz {

inline void setUpOnce() {
    static const bool ready = [] {
        engine::log::setQuiet(true);
        engine::Resources::setRoot(BREWMIRE_ASSET_DIR);
        return true;
    }();
    (void)ready;
}

// The input as a file with the given extension, in memory-backed scratch space; the same
// name each run of this process, so nothing piles up.
inline std::string scratchFile(const std::uint8_t* data, std::size_t size, const char* extension) {
    static const std::string base = [] {
        const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(dir) + "/brewmire-fuzz-" + std::to_string(getpid());
    }();
    std::string file = base + extension;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) __builtin_trap();
    if (size && std::fwrite(data, 1, size, f) != size) __builtin_trap();
    std::fclose(f);
    return file;
}

// Parsed JSON, or a discarded value (never an exception), as the game's readers parse.
inline nlohmann::json json(const std::uint8_t* data, std::size_t size) {
    return nlohmann::json::parse(data, data + size, nullptr, false);
}

}  // namespace fuzz

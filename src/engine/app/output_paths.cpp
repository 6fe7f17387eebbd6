/*
 * Tests each requested output path by really opening it, which meets the same missing folders and
 * permissions a later write would, and gives App::start the first failure as a line to stop on.
 */
#include "engine/app/output_paths.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <utility>

namespace engine {

std::optional<std::string> cannotWrite(const std::string& path) {
    std::error_code ec;
    const auto kind = std::filesystem::status(path, ec).type();
    if (kind == std::filesystem::file_type::directory) return "it is a folder";
    // A status that fails for another reason also counts as existing, so only a path seen to be
    // missing is removed below.
    const bool existed = kind != std::filesystem::file_type::not_found;
    // Append mode: an existing file keeps its content.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return std::string(std::strerror(errno));
    std::fclose(f);
    if (!existed) std::filesystem::remove(path, ec);
    return std::nullopt;
}

std::optional<std::string> unwritableOutput(const Options& o) {
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--log", &o.logFile},
        {"--screenshot", &o.screenshot},
        {"--audio-out", &o.audioOut},
        {"--frame-times", &o.frameTimes}};
    for (auto [flag, path] : outputs) {
        // An empty path means the option was not given.
        if (path->empty()) continue;
        if (auto why = cannotWrite(*path)) return fmt::format("cannot write {0} {1}: {2}", flag, *path, *why);
    }
    return std::nullopt;
}

}  // namespace engine

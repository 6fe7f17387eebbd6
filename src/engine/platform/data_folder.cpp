/*
 * Decides which folder holds the app's data and hands it out through one replaceable service. The
 * desktop folder is worked out at the first request and remembered, even when that failed, with
 * the environment variable going before SDL's per-user folder. The test folder either makes a
 * directory of its own or borrows a given path.
 */
#include "engine/platform/data_folder.hpp"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// A path ending in a slash has no filename, and its parent is the same folder without the slash:
// "/a/b/" gives "/a/b".
std::filesystem::path withoutTrailingSlash(std::filesystem::path p) {
    return p.has_filename() ? p : p.parent_path();
}

std::filesystem::path fromOverride(const char* dir) {
    std::filesystem::path p = withoutTrailingSlash(dir);
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    // A failure is only logged: the override is still returned, with no fallback to the per-user
    // folder.
    if (ec) log::error("Cannot create the data folder {0}: {1}", p.string(), ec.message());
    return p;
}

std::filesystem::path fromDesktop() {
    // An empty organisation gives $XDG_DATA_HOME/brewmire/, created on the way.
    char* pref = SDL_GetPrefPath("", "brewmire");
    if (!pref) {
        log::error("No data folder on this device: {0}", SDL_GetError());
        return {};
    }
    std::filesystem::path p = withoutTrailingSlash(pref);
    SDL_free(pref);
    return p;
}

// One per process: the device's folder, where the class-wide save and record live.
std::unique_ptr<DataFolder>& service() {
    static std::unique_ptr<DataFolder> s = std::make_unique<DesktopDataFolder>();
    return s;
}

}  // namespace

std::filesystem::path DesktopDataFolder::path() {
    if (resolved_) return path_;
    resolved_ = true;
    const char* dir = std::getenv("BREWMIRE_DATA_DIR");
    // A variable set to nothing counts as not set.
    path_ = dir && *dir ? fromOverride(dir) : fromDesktop();
    return path_;
}

TestDataFolder::TestDataFolder() : owned_(true) {
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ =
            base / ("brewmire-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
        // False means the name is already taken, so another is tried; other failures throw.
        if (std::filesystem::create_directory(path_)) break;
    }
}

TestDataFolder::TestDataFolder(std::filesystem::path path) : path_(std::move(path)) {}

TestDataFolder::~TestDataFolder() {
    if (!owned_) return;
    // With an error code a failed removal cannot throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

DataFolder& dataFolder() {
    return *service();
}

// The replaced folder is destroyed, so a reference kept from dataFolder() must not be used
// afterwards.
void setDataFolder(std::unique_ptr<DataFolder> folder) {
    service() = folder ? std::move(folder) : std::make_unique<DesktopDataFolder>();
}

}  // namespace engine

/*
 * Saves the current frame as a PNG in a folder it can write to, then offers it to a mail program.
 * shareScreenshot picks a free path, has the render system write the picture, and only then
 * records the path and starts the hand-off, so a share still succeeds when no mail program is
 * found or started. The folder and program lookups read the environment afresh on each call.
 */
#include "engine/platform/share.hpp"

#include "engine/platform/facility.hpp"

#include "engine/core/log.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/world.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace engine {

namespace {

namespace fs = std::filesystem;

// A variable set to an empty string counts as unset.
std::string envOr(const char* name, const std::string& otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : otherwise;
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: "$HOME/..." or an absolute path; empty otherwise.
fs::path userDirsPictures(const fs::path& home) {
    const fs::path config = envOr("XDG_CONFIG_HOME", (home / ".config").string());
    std::ifstream in(config / "user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        // The size check keeps the key's own opening quote from passing as the closing one when a
        // line ends right after it.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value == "$HOME" || value == "$HOME/") return home;
        // "$HOME/Art" drops its first six characters and becomes "Art" under home. A relative
        // value matches no case, and the search goes on to later lines.
        if (value.rfind("$HOME/", 0) == 0) return home / value.substr(6);
        if (!value.empty() && value[0] == '/') return value;
    }
    return {};
}

bool usableFolder(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty()) return false;
    // The error code keeps a failure from throwing; the check below decides, so a folder that
    // could not be made is simply refused.
    if (!fs::is_directory(dir, ec)) fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec) && access(dir.c_str(), W_OK) == 0;
}

}  // namespace

fs::path picturesFolder() {
    const std::string home = envOr("HOME", "");
    if (home.empty()) return {};
    // The first usable folder wins; an empty path from userDirsPictures is refused by
    // usableFolder.
    for (const fs::path& dir : {userDirsPictures(home), fs::path(home) / "Pictures", fs::path(home)})
        if (usableFolder(dir)) return dir;
    return {};
}

std::string shareFilePath(const std::string& fileName) {
    // The name must stay a single path component, or the file could land outside the pictures
    // folder.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." || fileName == "..") return {};
    const fs::path dir = picturesFolder();
    if (dir.empty()) return {};
    std::error_code ec;
    fs::path file = dir / (fileName + ".png");
    // With "a.png" and "a-2.png" taken, "a" gives "a-3.png".
    for (int n = 2; fs::exists(file, ec) && n < 1000; n++) file = dir / (fileName + "-" + std::to_string(n) + ".png");
    return file.string();
}

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool DesktopShare::shareScreenshot(const std::string& fileName, const std::string& message, const std::string& subject) {
    // Cleared first, so a failed share does not go on naming the previous picture.
    savedTo_.clear();
    std::string file = shareFilePath(fileName);
    if (file.empty()) {
        log::error("Share: no pictures folder to write \"{0}.png\" into", fileName);
        return false;
    }
    RenderSystem* rs = world_.subsystem<RenderSystem>();
    if (!rs) {
        log::error("Share: nothing to capture");
        return false;
    }
    if (!rs->saveScreenshot(world_, file)) return false;
    savedTo_ = file;
    log::info("Share: picture saved to {0}", file);
    handOff(file, message, subject);
    return true;
}

void DesktopShare::handOff(const std::string& file, const std::string& message, const std::string& subject) {
    std::string program = findProgram("xdg-email");
    if (program.empty()) return;
    std::vector<std::string> args{program, "--subject", subject, "--body", message, "--attach", file};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must be complete before this loop and
    // outlive the spawn call.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        log::warn("Share: cannot start {0}", program);
        return;
    }
    log::info("Share: {0} handed to {1}", file, program);
    if (wait_) {
        int status = 0;
        waitpid(pid, &status, 0);
    } else {
        // A finished child stays a zombie until it is waited for. The pid is captured by value
        // because handOff may return before the thread ends.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();  // only reaps the child; touches nothing of the game
    }
}

Share& share(World& world) {
    return heldFacility<Share>(world, [&world] { return std::make_unique<DesktopShare>(world); });
}
void setShare(World& world, std::unique_ptr<Share> s) { giveFacility(world, std::move(s)); }

}  // namespace engine

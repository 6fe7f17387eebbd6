#include "engine/platform/share.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/world.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

extern char** environ;

namespace engine {

std::string shareFilePath(const std::string& fileName) {
    auto dir = dataFolder().path();
    if (dir.empty() || fileName.empty() || fileName.find('/') != std::string::npos) return {};
    return (dir / (fileName + ".png")).string();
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
    std::string file = shareFilePath(fileName);
    if (file.empty()) {
        log::error("Share: no data folder to write \"{0}.png\" into", fileName);
        return false;
    }
    World* world = World::current();
    RenderSystem* rs = world ? world->subsystem<RenderSystem>() : nullptr;
    if (!rs) {
        log::error("Share: nothing to capture");
        return false;
    }
    if (!rs->saveScreenshot(*world, file)) return false;
    std::string program = findProgram("xdg-email");
    if (program.empty()) {
        log::info("Share: screenshot saved to {0}", file);
        return true;
    }
    std::vector<std::string> args{program, "--subject", subject, "--body", message, "--attach", file};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        log::warn("Share: cannot start {0}; screenshot saved to {1}", program, file);
        return true;
    }
    log::info("Share: {0} handed to {1}", file, program);
    if (wait_) {
        int status = 0;
        waitpid(pid, &status, 0);
    } else {
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();  // only reaps the child; touches nothing of the game
    }
    return true;
}

namespace {
std::unique_ptr<Share>& slot() {
    static std::unique_ptr<Share> s = std::make_unique<DesktopShare>();
    return s;
}
}  // namespace

Share& share() { return *slot(); }
void setShare(std::unique_ptr<Share> s) { slot() = s ? std::move(s) : std::make_unique<DesktopShare>(); }

}  // namespace engine

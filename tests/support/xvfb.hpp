#pragma once
// A real X server for window tests: Xvfb on a free display number, started by the test and
// stopped with it. available() is false when Xvfb is not installed or did not come up.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

class Xvfb {
  public:
    Xvfb() {
        for (int n = 90 + ::getpid() % 400; n < 990 && pid_ <= 0; n += 7) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            display_ = ":" + std::to_string(n);
            std::vector<std::string> args{"Xvfb", display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t quiet;
            posix_spawn_file_actions_init(&quiet);
            posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 01, 0);
            posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 01, 0);
            if (posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, argv.data(), environ) != 0) pid_ = -1;
            posix_spawn_file_actions_destroy(&quiet);
            if (pid_ <= 0) return;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!std::filesystem::exists(socket) && std::chrono::steady_clock::now() < deadline) {
                if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {  // the number was taken after all
                    pid_ = -1;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            up_ = pid_ > 0 && std::filesystem::exists(socket);
        }
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool available() const { return up_; }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    bool up_ = false;
    std::string display_;
};

}  // namespace testing_support

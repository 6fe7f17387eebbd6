#pragma once
// Runs the real brewmire program as a child process: its own data folder, the environment
// a test chooses, stdout/stderr and the exit kept, and signals a player's desktop would send.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Program {
  public:
    struct Exit {
        int code = -1;  // -1: ended by a signal, or hung and killed
        int signal = 0;
        bool hung = false;
    };

    // `env` entries "NAME=value" are added; "NAME" alone removes that variable. The test
    // environment's SDL_* settings are dropped unless given again.
    Program(std::vector<std::string> args, std::vector<std::string> env, const std::filesystem::path& outputs)
        : stdout_(outputs / "stdout"), stderr_(outputs / "stderr") {
        args.insert(args.begin(), BREWMIRE_PROGRAM);
        std::vector<std::string> full;
        for (char** e = environ; *e; ++e) {
            std::string v(*e);
            const std::string name = v.substr(0, v.find('='));
            bool replaced = name.rfind("SDL_", 0) == 0;
            for (const auto& mine : env) replaced |= mine.substr(0, mine.find('=')) == name;
            if (!replaced) full.push_back(v);
        }
        for (const auto& mine : env)
            if (mine.find('=') != std::string::npos) full.push_back(mine);
        auto argv = pointers(args), envp = pointers(full);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, stdout_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, stderr_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return pid_ > 0; }
    void signal(int sig) const { ::kill(pid_, sig); }

    // Polls until `ready` holds (true) or the time is up (false).
    static bool waitUntil(const std::function<bool()>& ready, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!ready()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    Exit wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
        Exit out;
        int status = 0;
        out.hung = !waitUntil([&] { return ::waitpid(pid_, &status, WNOHANG) != 0; }, limit);
        if (out.hung) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        exited_ = true;
        if (WIFEXITED(status)) out.code = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) out.signal = WTERMSIG(status);
        return out;
    }

    std::string standardOutput() const { return readFile(stdout_); }
    std::string standardError() const { return readFile(stderr_); }

  private:
    static std::vector<char*> pointers(std::vector<std::string>& v) {
        std::vector<char*> p;
        for (auto& s : v) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    }
    std::filesystem::path stdout_, stderr_;
    pid_t pid_ = -1;
    bool exited_ = false;
};

}  // namespace testing_support

#pragma once
// Runs a real program of ours (the game unless another is named) as a child process: the
// arguments and environment a test chooses, stdin from nothing, stdout/stderr kept in files
// (or dropped), the exit waited for with a time limit, and signals a player's desktop would
// send. Killed if still running when the object goes.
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

// The test's environment with `changes` made: "NAME=value" sets NAME (the last one given
// wins), "NAME" removes it, "PREFIX*" removes every variable whose name starts with PREFIX.
inline std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    auto nameOf = [](const std::string& v) { return v.substr(0, v.find('=')); };
    auto dropped = [&](const std::string& name) {
        for (const auto& c : changes) {
            if (c.find('=') != std::string::npos) continue;
            const bool prefix = !c.empty() && c.back() == '*';
            if (prefix ? name.rfind(c.substr(0, c.size() - 1), 0) == 0 : name == c) return true;
        }
        return false;
    };
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        bool keep = !dropped(nameOf(v));
        for (const auto& c : changes) keep = keep && !(c.find('=') != std::string::npos && nameOf(c) == nameOf(v));
        if (keep) out.push_back(v);
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const std::string& c = changes[i];
        if (c.find('=') == std::string::npos) continue;
        bool later = false;
        for (std::size_t j = i + 1; j < changes.size(); ++j) later = later || nameOf(changes[j]) == nameOf(c);
        if (!later) out.push_back(c);
    }
    return out;
}

class Program {
  public:
    struct Exit {
        int code = -1;  // -1: ended by a signal, or hung and killed
        int signal = 0;
        bool hung = false;
    };
    // What to run. Empty output files go to /dev/null.
    struct Command {
        std::string executable = BREWMIRE_PROGRAM;
        std::vector<std::string> args;
        std::vector<std::string> env;  // changes to the test's environment (see environmentWith)
        std::filesystem::path out, err;
    };

    explicit Program(Command c) : stdout_(std::move(c.out)), stderr_(std::move(c.err)) {
        c.args.insert(c.args.begin(), c.executable);
        std::vector<std::string> full = environmentWith(c.env);
        auto argv = pointers(c.args), envp = pointers(full);
        // A file left by an earlier run of the same name must not be read as this one's.
        std::error_code ignored;
        for (const auto* f : {&stdout_, &stderr_})
            if (!f->empty()) std::filesystem::remove(*f, ignored);
        const std::string out = stdout_.empty() ? "/dev/null" : stdout_.string();
        const std::string err = stderr_.empty() ? "/dev/null" : stderr_.string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    // The game with `args`, its stdout and stderr in `outputs`; the test environment's SDL_*
    // settings are dropped unless `env` gives them again.
    Program(std::vector<std::string> args, std::vector<std::string> env, const std::filesystem::path& outputs)
        : Program(withSdlDropped(std::move(args), std::move(env), outputs)) {}
    ~Program() { kill9(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void signal(int sig) const {
        if (pid_ > 0 && !exited_) ::kill(pid_, sig);
    }
    void kill9() {
        if (pid_ <= 0 || exited_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        exited_ = true;
    }

    // Polls until `ready` holds (true) or the time is up (false).
    static bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!ready()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Waits for the exit; one still running after `limit` is killed and counts as hung.
    Exit wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) { return waitOrLeave(limit, true); }
    // Waits up to `limit`; one still running then is left running (hung set, no code).
    Exit waitAWhile(std::chrono::milliseconds limit) { return waitOrLeave(limit, false); }

    std::string standardOutput() const { return readFile(stdout_); }
    std::string standardError() const { return readFile(stderr_); }

  private:
    static Command withSdlDropped(std::vector<std::string> args, std::vector<std::string> env,
                                  const std::filesystem::path& outputs) {
        env.insert(env.begin(), "SDL_*");
        return Command{BREWMIRE_PROGRAM, std::move(args), std::move(env), outputs / "stdout", outputs / "stderr"};
    }
    Exit waitOrLeave(std::chrono::milliseconds limit, bool killWhenHung) {
        Exit out;
        if (pid_ <= 0 || exited_) return out;
        int status = 0;
        out.hung = !waitUntil([&] { return ::waitpid(pid_, &status, WNOHANG) != 0; }, limit);
        if (out.hung && !killWhenHung) return out;
        if (out.hung) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        exited_ = true;
        if (WIFEXITED(status)) out.code = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) out.signal = WTERMSIG(status);
        return out;
    }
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

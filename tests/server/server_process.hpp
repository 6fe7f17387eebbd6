#pragma once
// The real brewmire-server (and its database) started by a test: a loopback port, a
// temporary folder, output kept in files for the test to read.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace server_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "brewmire-server-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// A child process with stdout and stderr in files; killed (SIGKILL) if still running at the end.
class Process {
public:
    Process(std::vector<std::string> args, const fs::path& out, const fs::path& err,
            std::vector<std::string> extraEnv = {})
        : out_(out), err_(err) {
        // A file left by an earlier process of the same name must not be read as this one's.
        std::error_code ignored;
        fs::remove(out, ignored);
        fs::remove(err, ignored);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            if (std::string_view(*e).rfind("BREWMIRE_ADMIN_TOKEN=", 0) != 0) env.emplace_back(*e);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        auto pointers = [](std::vector<std::string>& v) {
            std::vector<char*> p;
            for (auto& s : v) p.push_back(s.data());
            p.push_back(nullptr);
            return p;
        };
        auto argv = pointers(args), envp = pointers(env);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Process() { kill9(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return pid_ > 0; }
    std::string out() const { return ReadFile(out_); }
    std::string err() const { return ReadFile(err_); }
    // Waits up to `seconds` for the exit; the exit code, or -1 (killed, or still running).
    int wait(double seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    void terminate() {
        if (pid_ > 0) ::kill(pid_, SIGTERM);
    }
    void kill9() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    fs::path out_, err_;
};

// brewmire-server on a free loopback port (it picks one and prints it).
class Server {
public:
    Server(const TempDir& dir, const std::string& db, std::vector<std::string> flags = {},
           std::vector<std::string> env = {}, const std::string& tag = "server") {
        std::vector<std::string> args = {BREWMIRE_SERVER, "--port", "0", "--db", db};
        args.insert(args.end(), flags.begin(), flags.end());
        process_ = std::make_unique<Process>(args, dir / (tag + ".out"), dir / (tag + ".err"), env);
        const std::regex listening(R"(listening on http://127\.0\.0\.1:(\d+))");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            std::smatch m;
            const std::string out = process_->out();
            if (std::regex_search(out, m, listening)) {
                port_ = std::stoi(m[1]);
                return;
            }
            if (process_->wait(0.02) != -1) break;
        }
        ADD_FAILURE() << "the server did not start: " << process_->err();
    }
    int port() const { return port_; }
    Process& process() { return *process_; }
    std::unique_ptr<httplib::Client> client() const {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", port_);
        c->set_read_timeout(60, 0);
        return c;
    }
    httplib::Result post(const std::string& name, const std::string& replay) const {
        return client()->Post(("/api/runs?name=" + httplib::detail::encode_query_param(name)).c_str(), replay,
                              "application/octet-stream");
    }

private:
    std::unique_ptr<Process> process_;
    int port_ = 0;
};

}  // namespace server_test

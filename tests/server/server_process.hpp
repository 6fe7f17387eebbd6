#pragma once
// The real brewmire-server (and its database) started by a test: a loopback port, a
// temporary folder, output kept in files for the test to read.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/program.hpp"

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

// A child process (args[0] the program) with stdout and stderr in files, stdin from nothing
// and no admin token from the test's environment; killed (SIGKILL) if still running at the end.
class Process {
public:
    Process(std::vector<std::string> args, const fs::path& out, const fs::path& err,
            std::vector<std::string> extraEnv = {})
        : program_(command(std::move(args), out, err, std::move(extraEnv))), out_(out), err_(err) {}

    bool started() const { return program_.started(); }
    pid_t pid() const { return program_.pid(); }
    std::string out() const { return ReadFile(out_); }
    std::string err() const { return ReadFile(err_); }
    // Waits up to `seconds` for the exit; the exit code, or -1 (killed, or still running).
    int wait(double seconds = 30) {
        const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
        const testing_support::Program::Exit exit = program_.waitAWhile(limit);
        return exit.hung || exit.signal ? -1 : exit.code;
    }
    void terminate() { program_.signal(SIGTERM); }
    void kill9() { program_.kill9(); }

private:
    static testing_support::Program::Command command(std::vector<std::string> args, const fs::path& out,
                                                     const fs::path& err, std::vector<std::string> env) {
        const std::string executable = args.front();
        args.erase(args.begin());
        env.insert(env.begin(), "BREWMIRE_ADMIN_TOKEN");
        return {executable, std::move(args), std::move(env), out, err};
    }
    testing_support::Program program_;
    fs::path out_, err_;
};

// A process as /proc says: its state letter ('R' running, 'S' waiting, '?' gone), its
// parent and its CPU time so far in clock ticks.
struct ProcessStat {
    char state = '?';
    pid_t parent = 0;
    long long ticks = 0;
};
inline ProcessStat StatOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ProcessStat out;
    const size_t name = text.rfind(')');
    if (name == std::string::npos) return out;
    std::istringstream fields(text.substr(name + 2));
    std::vector<std::string> f;
    for (std::string field; fields >> field;) f.push_back(field);
    if (f.size() < 13) return out;
    out.state = f[0][0];
    out.parent = std::stoi(f[1]);
    out.ticks = std::stoll(f[11]) + std::stoll(f[12]);  // user + system
    return out;
}

// The processes `pid` started that are still there (a server's verify children).
inline std::set<pid_t> ChildrenOf(pid_t pid) {
    std::set<pid_t> children;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t candidate = std::stoi(name);
        if (StatOf(candidate).parent == pid) children.insert(candidate);
    }
    return children;
}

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

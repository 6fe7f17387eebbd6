#pragma once
// Runs the real brewmire program for the replay tests: arguments, an environment on top of
// ours, stdout and stderr kept; and the game-rule lines of a log.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace replay_test {

namespace fs = std::filesystem;

inline std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Ran {
    int code = -1;
    std::string out, err;
};

// A fresh folder under the temp folder, removed with the object.
struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "replay-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path operator/(const std::string& name) const { return path / name; }
};

inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& out,
                   const fs::path& err) {
    std::vector<std::string> all = {BREWMIRE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envs(env);
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envs) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

inline int waitFor(pid_t pid) {
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs the program to its end with its own empty data folder unless env names one.
inline Ran run(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
    Folder io;
    Folder data;
    env.push_back("BREWMIRE_DATA_DIR=" + data.path.string());  // the first of a name wins
    Ran r;
    r.code = waitFor(spawn(args, env, io / "out", io / "err"));
    r.out = readText(io / "out");
    r.err = readText(io / "err");
    return r;
}

// What the game decided: the log without its times and without the save, load, scene and
// device chatter, from the game's first order to its result.
inline std::vector<std::string> gameRuleLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    std::string line;
    bool inGame = false;
    while (std::getline(in, line)) {
        if (auto close = line.find("] "); line.rfind("[", 0) == 0 && close != std::string::npos) line.erase(0, close + 2);
        if (auto close = line.find("] "); line.rfind("[", 0) == 0 && close != std::string::npos) line.erase(0, close + 2);
        if (line.find("New Order") != std::string::npos || line.find("Calculate currentChance") != std::string::npos) inGame = true;
        if (!inGame) continue;
        bool noise = false;
        for (const char* n : {"SaveLoad:", "_loadPlayerProgress", "_savePlayerProgress", "No Load file", "Scene \"",
                              "Ran ", "Replay ", "Window ", "ALSA", "AL lib"})
            noise = noise || line.find(n) != std::string::npos;
        if (noise) continue;
        lines.push_back(line);
        if (line.rfind("Game result:", 0) == 0) break;
    }
    return lines;
}

}  // namespace replay_test

#pragma once
// The real brewmire program for the replay tests (through testing_support::Program): a run
// to its end with its output kept, and the game-rule lines of a log.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/program.hpp"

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

// Runs the program to its end with its own empty data folder unless env names one.
inline Ran run(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
    Folder io;
    Folder data;
    env.insert(env.begin(), "BREWMIRE_DATA_DIR=" + data.path.string());  // one env names comes later and wins
    testing_support::Program game({BREWMIRE_PROGRAM, args, env, io / "out", io / "err"});
    const testing_support::Program::Exit exit = game.wait(std::chrono::minutes(10));
    Ran r;
    r.code = exit.signal ? 128 + exit.signal : exit.code;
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

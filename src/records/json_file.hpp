#pragma once
// The small versioned JSON files the game keeps beside the save (records, the stone shop):
// read whole and checked, written whole through a temporary file and a rename.
#include <filesystem>
#include <optional>
#include <set>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

namespace jsonFile {

// The file's object when it is ours at `version` or older. Missing: nothing, quietly. Unreadable,
// damaged or from a newer game: nothing, after one line saying the game starts from `fallback`;
// the bytes of a damaged or newer file are kept as "<file>.damaged".
std::optional<nlohmann::json> readVersioned(const std::filesystem::path& file, int version,
                                            const std::string& fallback);
// False, with one line naming `what`, when the file could not be written.
bool writeWhole(const std::filesystem::path& file, const nlohmann::json& j, const std::string& what);

// The parsed file, or a discarded value when it cannot be read or parsed.
nlohmann::json readDataFile(const std::filesystem::path& file);
void logListProblem(const std::string& line);

// The entries of the list under `key` in a data file of the game's, each read by
// `read(json, T&, problem)`; an entry it refuses, or whose id is taken, is one line naming it
// ("FILE: WORD INDEX: problem; left out"). No such list: nothing, after one line ending `none`.
template <class T, class Read>
std::vector<T> readList(const std::filesystem::path& file, const char* key, const char* word, const char* none,
                        Read read) {
    std::vector<T> out;
    const nlohmann::json j = readDataFile(file);
    if (!j.is_object() || !j.contains(key) || !j[key].is_array()) {
        logListProblem(file.string() + ": no list of " + key + "; " + none);
        return out;
    }
    std::set<std::string> ids;
    std::size_t index = 0;
    for (const auto& e : j[key]) {
        T entry;
        std::string problem;
        if (read(e, entry, problem) && !ids.insert(entry.id).second) problem = "the id \"" + entry.id + "\" is taken";
        if (problem.empty()) out.push_back(std::move(entry));
        else logListProblem(file.string() + ": " + word + " " + std::to_string(index) + ": " + problem + "; left out");
        index++;
    }
    return out;
}

}  // namespace jsonFile

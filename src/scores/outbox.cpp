/*
 * Keeps finished games on disk, one file each, until the caller removes them. A file holds the
 * player's name, a newline and the replay's bytes. add() writes one and then trims the oldest
 * through entries(), which reads the folder afresh on each call, so the files themselves are the
 * queue. An empty data folder turns it off: add() returns false and entries() an empty list.
 */
#include "scores/outbox.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"
#include "scores/atomic_file.hpp"
#include "scores/player_name.hpp"

namespace scores {
namespace {

// A replay is at most 1 MB on the server's side; anything bigger here is not ours.
constexpr std::uintmax_t kMaxEntryBytes = 1024 * 1024 + 64;

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

Outbox::Outbox(std::filesystem::path dataFolder)
    : folder_(dataFolder.empty() ? std::filesystem::path() : dataFolder / FOLDER) {}

bool Outbox::add(const std::string& name, const std::string& replay) {
    if (folder_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Names sort by time, so the oldest game is posted first.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // Microsecond counts have 16 digits, so sorting the names as text also sorts them as numbers.
    const auto file = folder_ / (std::to_string(micros) + ".post");
    if (ec || !WriteFileAtomically(file, name + "\n" + replay)) {
        engine::log::warn("Cannot keep the game for the board in {0}", folder_.string());
        return false;
    }
    auto waiting = entries();
    // The list does not shrink as files go, so the limit rises with i: with 42 waiting, i = 0 and
    // 1 remove the two oldest and 42 > 40 + 2 ends the loop.
    for (size_t i = 0; waiting.size() > MAX_ENTRIES + i; ++i) remove(waiting[i]);
    return true;
}

std::vector<OutboxEntry> Outbox::entries() const {
    std::vector<OutboxEntry> out;
    std::error_code ec;
    if (folder_.empty() || !std::filesystem::is_directory(folder_, ec)) return out;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder_, ec))
        if (e.path().extension() == ".post") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto size = std::filesystem::file_size(file, ec);
        // An oversized file is never loaded; the empty string has no newline, so the check below
        // drops it.
        const std::string bytes = (ec || size > kMaxEntryBytes) ? std::string() : ReadWhole(file);
        const size_t line = bytes.find('\n');
        OutboxEntry entry{file, line == std::string::npos ? "" : bytes.substr(0, line), {}};
        // A valid name has no newline, so the first one ends it and later ones belong to the
        // replay, which may not be empty.
        if (line == std::string::npos || !ValidPlayerName(entry.name) || line + 1 == bytes.size()) {
            engine::log::warn("A game waiting for the board in {0} is damaged; it is dropped", file.string());
            remove(entry);
            continue;
        }
        entry.replay = bytes.substr(line + 1);
        out.push_back(std::move(entry));
    }
    return out;
}

void Outbox::remove(const OutboxEntry& entry) const {
    std::error_code ec;
    // With an error code a failed delete does not throw; the file just stays and is listed again.
    std::filesystem::remove(entry.file, ec);
}

}  // namespace scores

#pragma once
// Finished games waiting to reach the score server, one file each in "score-outbox" in the
// data folder, so a post that failed (no network, the server busy) is tried again later,
// also after a restart.
#include <filesystem>
#include <string>
#include <vector>

namespace scores {

struct OutboxEntry {
    std::filesystem::path file;
    std::string name;    // who played it
    std::string replay;  // the replay's bytes
};

class Outbox {
public:
    static constexpr const char* FOLDER = "score-outbox";
    // More than this many waiting: the oldest go (a month of daily games).
    static constexpr size_t MAX_ENTRIES = 40;

    explicit Outbox(std::filesystem::path dataFolder);
    // False (one log line) when the folder cannot take it.
    bool add(const std::string& name, const std::string& replay);
    // Oldest first; a damaged entry is removed with one log line.
    std::vector<OutboxEntry> entries() const;
    void remove(const OutboxEntry& entry) const;

private:
    std::filesystem::path folder_;
};

}  // namespace scores

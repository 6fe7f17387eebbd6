#pragma once
// The achievements a player can earn, read from assets/goals/achievements.json. What each
// kind measures is code (one place, below); which goals exist and their numbers are data.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "records/records.hpp"

namespace records {

struct Achievement {
    std::string id;
    std::string name;
    std::string text;
    std::string kind;
    std::int64_t value = 0;  // the number to reach (a rank counts from F = 0 up to S = 6)
};

// Kinds the game knows how to measure.
bool knownKind(const std::string& kind);

// The definitions of the file; a bad entry is one log line naming it and is left out.
std::vector<Achievement> loadAchievements(const std::filesystem::path& file);
// The game's own, goals/achievements.json of the asset folder: read once per folder (a
// missing file is one log line and none to earn), kept while the program runs.
const std::vector<Achievement>& shippedAchievements();

// Whether a game in progress can already tell (the count of games waits for its end).
bool decidedInPlay(const Achievement& a);

// Whether the records (with `game`, the game just finished, already counted in) reach it.
bool reached(const Achievement& a, const Records& r, const GameSummary& game);

// Marks every achievement newly reached as earned on `date`; returns those, in file order.
std::vector<const Achievement*> award(const std::vector<Achievement>& all, Records& r, const GameSummary& game,
                                      const std::string& date);

}  // namespace records

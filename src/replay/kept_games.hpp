#pragma once
// The replays the game keeps in the data folder: the last game and the best one.
#include <filesystem>

#include "replay/replay_file.hpp"

namespace replay::keptGames {

inline constexpr const char* kLastGame = "last-game.replay";
inline constexpr const char* kBestGame = "best-game.replay";

// Empty when the device has no data folder.
std::filesystem::path lastGame();
std::filesystem::path bestGame();
// Keeps a finished game as the last one, and as the best one when it beat the best (or no
// best game is kept yet). A folder that cannot take it is one warning line.
void keep(const Replay& game, bool newBest);
ReadResult readBest();

}  // namespace replay::keptGames

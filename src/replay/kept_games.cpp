/*
 * Files a finished game under fixed names in the data folder and reads the best one back; without
 * a data folder the paths are empty, keep does nothing and readBest returns an error.
 */
#include "replay/kept_games.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"

namespace replay::keptGames {
namespace {
std::filesystem::path inData(const char* name) {
    auto folder = engine::dataFolder().path();
    return folder.empty() ? folder : folder / name;
}

void write(const std::filesystem::path& file, const Replay& game) {
    if (auto why = WriteFile(file, game); !why.empty()) engine::log::warn("Replay not kept: {0}", why);
}
}  // namespace

std::filesystem::path lastGame() { return inData(kLastGame); }
std::filesystem::path bestGame() { return inData(kBestGame); }

void keep(const Replay& game, bool newBest) {
    const auto last = lastGame(), best = bestGame();
    if (last.empty()) return;
    write(last, game);
    std::error_code ec;
    // The last game has been handled by now; a failed existence check counts as absent, so the
    // best game is written too.
    if (newBest || !std::filesystem::exists(best, ec)) write(best, game);
}

ReadResult readBest() {
    const auto best = bestGame();
    if (best.empty()) return ReadResult{std::nullopt, "no data folder"};
    return ReadFile(best);
}

}  // namespace replay::keptGames

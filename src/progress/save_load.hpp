#pragma once
// Reads and writes the player's progress in the data folder.
#include <filesystem>
#include <string_view>

#include "progress/file_result.hpp"
#include "progress/save_file.hpp"

class SaveLoad {
  public:
    static inline bool isSaving = false;
    static constexpr std::string_view FileNameLeaderboardProgress = "leaderboardProgress.sav";
    static constexpr std::string_view FileNamePlayerProgress = "playerProgress.sav";

    // Makes the current record the one on disk, writing the current one first when the
    // file is missing. A damaged file gives the default record; a file that cannot be
    // opened or created is a failure for the caller to log (the current record stays).
    static FileResult Load();
    // Writes the current record unless saving is off or already running.
    static FileResult Save();

    static FileResult _loadPlayerProgress();
    static FileResult _savePlayerProgress();

    // Data folder + "/" + file name; empty when the device has no data folder.
    static std::filesystem::path savePath();

    // The calls writes go through; tests swap in failing ones.
    static inline const saveFile::FileOps* fileOps = &saveFile::FileOps::system();
};

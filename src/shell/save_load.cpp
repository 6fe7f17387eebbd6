/*
 * Loads and saves the current PlayerProgress as one file in the data folder. When there is no
 * file, Load writes one first and then reads it back by the usual path. Damaged content is
 * replaced in memory by a fresh record and still counts as a successful load. Other failures
 * travel back as a FileResult, which the caller has to look at.
 */
#include "shell/save_load.hpp"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "shell/local_clock.hpp"
#include "shell/player_progress.hpp"
#include "shell/progress_format.hpp"
#include "shell/system_manager.hpp"

namespace {

FileResult noDataFolder() {
    return FileResult::failure(
        fmt::format("No data folder to keep {0} in", SaveLoad::FileNamePlayerProgress));
}

// Counts only a definite not_found. Any other error from status gives a different type, so the
// file goes on to be read and is not taken for a new one and written over.
bool missing(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found;
}

// A damaged file is left as it is; the game goes on from a fresh record.
void startAfresh(std::string_view why) {
    engine::log::warn("Cannot read {0}: {1}", SaveLoad::FileNamePlayerProgress, why);
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
}

FileResult readExisting(const std::filesystem::path& path) {
    auto read = saveFile::readAll(path);
    // A file that cannot be opened is a failure and leaves the current record untouched; the cases
    // below replace it.
    if (read.status == saveFile::ReadOutcome::Status::CannotOpen)
        return FileResult::failure(read.message);
    if (read.status == saveFile::ReadOutcome::Status::Unreadable) {
        startAfresh(read.message);
    } else if (auto decoded = progressFormat::decode(read.bytes);
               decoded.status == nrbf::ReadResult::Status::Object) {
        PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>(decoded.fields);
    } else {
        startAfresh(decoded.status == nrbf::ReadResult::Status::NoObject ? "it holds no object"
                                                                         : decoded.error);
    }
    auto& current = *PlayerProgress::currentPlayerProgress();
    // Upgraded before it is checked, so verifyData sees a record of the current version.
    current.upgradeData();
    current.verifyData();
    return FileResult::success();
}

}  // namespace

std::filesystem::path SaveLoad::savePath() {
    const auto folder = engine::dataFolder().path();
    // Joining the name to an empty folder would give a relative path, which lands in the working
    // directory.
    if (folder.empty()) return {};
    return folder / FileNamePlayerProgress;
}

FileResult SaveLoad::Load() {
    SystemManager::getInstance();
    engine::log::info("SaveLoad:Load()");
    return _loadPlayerProgress();
}

FileResult SaveLoad::Save() {
    const SystemManager* settings = SystemManager::getInstance();
    // With saving switched off this reports success though nothing is written. Without a settings
    // object, saving goes ahead.
    if (settings && !settings->SAVE_GAME_ENABLE) return FileResult::success();
    if (isSaving) {
        engine::log::warn("SaveLoad:Save() -- failed Save. in-progress.");
        return FileResult::failure("A save is already in progress");
    }
    engine::log::info("SaveLoad:Save() -- Saving...");
    isSaving = true;
    // The destructor clears the flag on every way out, an exception included; a flag left set
    // would block all later saves.
    struct Clear {
        ~Clear() { isSaving = false; }
    } clearWhenDone;
    return _savePlayerProgress();
}

FileResult SaveLoad::_loadPlayerProgress() {
    engine::log::info("_loadPlayerProgress()");
    const auto path = savePath();
    if (path.empty()) return noDataFolder();
    if (missing(path)) {
        engine::log::info("No Load file detected. create new.");
        if (auto written = _savePlayerProgress(); !written) return written;
        // Once more from the top, now that the file is there.
        engine::log::info("_loadPlayerProgress()");
    }
    return readExisting(path);
}

FileResult SaveLoad::_savePlayerProgress() {
    engine::log::info("_savePlayerProgress()");
    const auto path = savePath();
    if (path.empty()) return noDataFolder();
    saveFile::ReplacingWriter writer(path, *fileOps);
    if (auto opened = writer.open(); !opened) return opened;
    auto& current = *PlayerProgress::currentPlayerProgress();
    // Stamped before encoding, so the file carries this time, and after open, so a failed open
    // leaves the old date.
    current.saveDateTime = localClock::now();
    return writer.commit(current.ToByteArray());
}

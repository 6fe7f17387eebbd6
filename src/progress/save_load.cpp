#include "progress/save_load.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/data_folder.hpp"
#include "progress/folder_lock.hpp"
#include "progress/local_clock.hpp"
#include "progress/pinned_progress.hpp"
#include "progress/player_progress.hpp"
#include "progress/progress_format.hpp"
#include "progress/system_manager.hpp"

namespace {

FileResult noDataFolder() {
    return FileResult::failure(
        fmt::format("No data folder to keep {0} in", SaveLoad::FileNamePlayerProgress));
}

bool missing(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found;
}

// A damaged file's bytes, kept beside it before anything can write the file: the next
// save replaces it, and what the player had must not go with it. An earlier copy stays.
std::string keepDamaged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    auto copy = path;
    copy += ".damaged";
    std::error_code ec;
    if (std::filesystem::exists(copy, ec)) return fmt::format("; an earlier copy stays in {0}", copy.filename().string());
    saveFile::ReplacingWriter writer(copy, saveFile::FileOps::system());
    if (!writer.open() || !writer.commit(bytes)) return "; no copy could be kept";
    return fmt::format("; a copy is kept as {0}", copy.filename().string());
}

// A damaged file is left as it is; the game goes on from a fresh record. The same file is
// told once, though the menu and the game scene both load it.
void startAfresh(std::string_view why, const std::filesystem::path& path, const std::vector<std::uint8_t>* bytes) {
    static std::string told;
    std::string line = fmt::format("Cannot read {0}: {1}", SaveLoad::FileNamePlayerProgress, why);
    std::error_code ec;
    std::string key = line + "\n" + std::to_string(static_cast<long long>(
                                          std::filesystem::last_write_time(path, ec).time_since_epoch().count()));
    if (key != told) {
        told = key;
        engine::log::warn("{0}{1}", line, bytes ? keepDamaged(path, *bytes) : std::string());
    }
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
}

FileResult readExisting(const std::filesystem::path& path) {
    auto read = saveFile::readAll(path);
    if (read.status == saveFile::ReadOutcome::Status::CannotOpen)
        return FileResult::failure(read.message);
    if (read.status == saveFile::ReadOutcome::Status::Unreadable) {
        startAfresh(read.message, path, nullptr);
    } else if (auto decoded = progressFormat::decode(read.bytes);
               decoded.status == nrbf::ReadResult::Status::Object) {
        PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>(decoded.fields);
        PlayerProgress::currentPlayerProgress()->onDisk = decoded.fields;
    } else {
        startAfresh(decoded.status == nrbf::ReadResult::Status::NoObject ? "it holds no object"
                                                                         : decoded.error,
                    path, &read.bytes);
    }
    auto& current = *PlayerProgress::currentPlayerProgress();
    current.upgradeData();
    current.verifyData();
    return FileResult::success();
}

// The record to write: what the file holds now (another game on this folder may have saved
// since we read it) plus what this process earned since; the best is the larger. A record
// never read from the file, or a file we cannot read, leaves ours as it is.
ProgressFields withGainsOnDisk(const std::filesystem::path& path, const PlayerProgress& current) {
    const ProgressFields ours = current;
    if (!current.onDisk) return ours;
    auto read = saveFile::readAll(path);
    if (read.status != saveFile::ReadOutcome::Status::Read) return ours;
    auto decoded = progressFormat::decode(read.bytes);
    if (decoded.status != nrbf::ReadResult::Status::Object) return ours;
    PlayerProgress merged(decoded.fields);
    const ProgressFields& base = *current.onDisk;
    merged.magicStone = engine::addSaturated(merged.magicStone, engine::subtractSaturated(ours.magicStone, base.magicStone));
    merged.highestOrder = std::max(merged.highestOrder, ours.highestOrder);
    merged.showTutorialAtFirstTime = merged.showTutorialAtFirstTime && ours.showTutorialAtFirstTime;
    merged.version = std::max(merged.version, ours.version);
    merged.verifyData();
    return merged;
}

}  // namespace

std::filesystem::path SaveLoad::savePath() {
    const auto folder = engine::dataFolder().path();
    if (folder.empty()) return {};
    return folder / FileNamePlayerProgress;
}

FileResult SaveLoad::Load() {
    SystemManager::getInstance();
    engine::log::info("SaveLoad:Load()");
    if (const ProgressFields* pinned = pinnedProgress::pinnedNow()) {
        PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>(*pinned);
        return FileResult::success();
    }
    return _loadPlayerProgress();
}

FileResult SaveLoad::Save() {
    if (pinnedProgress::pinnedNow()) return FileResult::success();
    const SystemManager* settings = SystemManager::getInstance();
    if (settings && !settings->SAVE_GAME_ENABLE) return FileResult::success();
    if (isSaving) {
        engine::log::warn("SaveLoad:Save() -- failed Save. in-progress.");
        return FileResult::failure("A save is already in progress");
    }
    engine::log::info("SaveLoad:Save() -- Saving...");
    isSaving = true;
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
    // Another game on this folder waits until this one has read, added and written.
    saveFile::FolderLock lock(path.parent_path());
    if (auto held = lock.acquire(); !held) return held;
    saveFile::removeStaleTemporaries(path);
    saveFile::ReplacingWriter writer(path, *fileOps);
    if (auto opened = writer.open(); !opened) return opened;
    auto& current = *PlayerProgress::currentPlayerProgress();
    ProgressFields record = withGainsOnDisk(path, current);
    record.saveDateTime = localClock::now();
    if (auto written = writer.commit(progressFormat::encode(record)); !written) return written;
    static_cast<ProgressFields&>(current) = record;
    current.onDisk = record;
    return FileResult::success();
}

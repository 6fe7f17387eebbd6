// Loading and saving through the data folder: first start, damaged files, the guard, failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <random>

#include "progress/broken_writes.hpp"
#include "progress/save_fixture.hpp"
#include "progress/nrbf_writer.hpp"
#include "progress/system_manager.hpp"

namespace savetest {
namespace {

using Texts = std::vector<std::string>;

// Puts a chosen file, folder or pipe where the save belongs, calls SaveLoad::Load or Save, and
// compares the result, the record in memory, the bytes on disk and the log. A damaged file leads
// to a successful Load with a fresh record, an unusable folder to a failed Load that leaves the
// record alone. Write failures come from replacing functions in a FileOps copy and pointing the
// static SaveLoad::fileOps at it, so the copy has to outlive the calls that use it.
class SaveLoadTest : public SaveFixture {
  protected:
    std::vector<std::uint8_t> golden() const {
        return readBytes(std::string(BREWMIRE_TEST_DATA) + "/save/default_record.sav");
    }
    // A good file on disk, written an hour before "now".
    void writeGoodFile(std::int64_t magicStone) {
        PlayerProgress p;
        p.magicStone = magicStone;
        writeBytes(savePath(), p.ToByteArray());
        setClock(fixedTime(std::chrono::hours{1}));
    }
    bool hasWarningStartingWith(std::string_view prefix) const {
        for (const auto& l : log_.lines())
            if (l.level == engine::LogLevel::Warning && l.text.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

TEST_F(SaveLoadTest, FirstStartWritesTheDefaultRecordAndReadsItBack) {
    ASSERT_TRUE(SaveLoad::Load());
    // The second _loadPlayerProgress() matters: after writing the new file Load reads it back, so
    // the record in memory comes from the file.
    EXPECT_EQ(log_.texts(), (Texts{"SaveLoad:Load()", "_loadPlayerProgress()",
                                   "No Load file detected. create new.", "_savePlayerProgress()",
                                   "_loadPlayerProgress()"}));
    // Byte equality includes the save time, so this holds only while the fixture's clock starts at
    // the time stored in the golden file.
    EXPECT_EQ(readBytes(savePath()), golden());
    EXPECT_EQ(static_cast<const ProgressFields&>(current()),
              progressFormat::decode(golden()).fields);
    EXPECT_TRUE(temporaries().empty());
}

TEST_F(SaveLoadTest, LaterStartReadsWithoutWriting) {
    ASSERT_TRUE(SaveLoad::Load());
    const auto written = readBytes(savePath());
    // With the clock a day later, a rewrite would change the stored time and so the bytes compared
    // below.
    setClock(fixedTime(std::chrono::hours{24}));
    // This 77 is never saved, so Load has to replace it with the file's 0.
    current().magicStone = 77;

    log_.clear();
    ASSERT_TRUE(SaveLoad::Load());
    EXPECT_EQ(log_.texts(), (Texts{"SaveLoad:Load()", "_loadPlayerProgress()"}));
    EXPECT_EQ(readBytes(savePath()), written);
    EXPECT_EQ(current().magicStone, 0);
    EXPECT_EQ(current().saveDateTime.ticks, FIXED_LOCAL_TICKS);
}

TEST_F(SaveLoadTest, DamagedFileGivesAFreshRecordAndStaysAsItIs) {
    // A fixed seed gives the same 200 bytes on every run, so a failure can be repeated.
    std::mt19937 rng(11);
    std::vector<std::uint8_t> random(200);
    for (auto& b : random) b = static_cast<std::uint8_t>(rng());
    const auto whole = golden();
    // This object is well formed but has another class name, so parsing alone must not be enough
    // to accept it.
    nrbf::ClassObject other{"Other", "Settings", {{"volume", std::int32_t{3}}}};
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"zero length", {}},
        {"random bytes", random},
        {"cut after the header", {whole.begin(), whole.begin() + 17}},
        {"cut before the end", {whole.begin(), whole.end() - 1}},
        {"other class", nrbf::write(other)},
        {"no object", {0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0, 10, 11}},
        {"larger than any save", std::vector<std::uint8_t>(saveFile::MAX_FILE_SIZE + 1, 0)},
    };
    for (const auto& c : cases) {
        writeBytes(savePath(), c.bytes);
        setClock(fixedTime(std::chrono::hours{1}));
        current().magicStone = 5;
        log_.clear();

        ASSERT_TRUE(SaveLoad::Load()) << c.what;
        ProgressFields fresh;
        // The clock was moved an hour on, so a fresh record has to carry the time of this Load.
        fresh.saveDateTime = localClock::now();
        EXPECT_EQ(static_cast<const ProgressFields&>(current()), fresh) << c.what;
        EXPECT_EQ(readBytes(savePath()), c.bytes) << c.what;
        EXPECT_TRUE(hasWarningStartingWith("Cannot read playerProgress.sav: ")) << c.what;
        EXPECT_FALSE(log_.contains("_savePlayerProgress()")) << c.what;
    }
    // The first damaged file's bytes are kept beside it, so a later save costs nothing.
    auto copy = savePath();
    copy += ".damaged";
    // Seven damaged files went through the loop, yet the copy must still hold the first: later
    // ones do not replace it.
    EXPECT_EQ(readBytes(copy), cases[0].bytes);
}

TEST_F(SaveLoadTest, SomethingElseInTheFilesPlaceGivesAFreshRecord) {
    std::filesystem::create_directory(savePath());
    ASSERT_TRUE(SaveLoad::Load());
    EXPECT_TRUE(hasWarningStartingWith("Cannot read playerProgress.sav: "));
    std::filesystem::remove(savePath());

    // A pipe with no writer: opening it for reading must not wait for one.
    ASSERT_EQ(::mkfifo(savePath().c_str(), 0600), 0);
    // Without this the directory's warning would satisfy the check for the pipe.
    log_.clear();
    ASSERT_TRUE(SaveLoad::Load());
    EXPECT_TRUE(hasWarningStartingWith("Cannot read playerProgress.sav: "));
    EXPECT_EQ(current().magicStone, 0);
}

TEST_F(SaveLoadTest, OldVersionIsUpgradedInMemoryOnly) {
    PlayerProgress old;
    old.version = 9000;
    old.magicStone = 12;
    const auto bytes = old.ToByteArray();
    writeBytes(savePath(), bytes);

    ASSERT_TRUE(SaveLoad::Load());
    EXPECT_EQ(current().version, 10000);
    EXPECT_EQ(current().magicStone, 12);
    EXPECT_EQ(readBytes(savePath()), bytes);
    EXPECT_EQ(progressFormat::decode(readBytes(savePath())).fields.version, 9000);
}

TEST_F(SaveLoadTest, SaveWritesTheCurrentRecordAtTheTimeOfWriting) {
    current().magicStone = 300;
    current().setHighestOrder(14);
    setClock(fixedTime(std::chrono::minutes{5}));

    ASSERT_TRUE(SaveLoad::Save());
    EXPECT_EQ(log_.texts(), (Texts{"SaveLoad:Save() -- Saving...", "_savePlayerProgress()"}));
    EXPECT_FALSE(SaveLoad::isSaving);
    const auto stored = progressFormat::decode(readBytes(savePath())).fields;
    EXPECT_EQ(stored.magicStone, 300);
    EXPECT_EQ(stored.highestOrder, 14);
    EXPECT_EQ(stored.saveDateTime, localClock::now());
    // Saving stamps the record in memory too, so it agrees with the file about when it was saved.
    EXPECT_EQ(current().saveDateTime, localClock::now());
}

TEST_F(SaveLoadTest, SaveDoesNothingWhenSwitchedOff) {
    SystemManager::getInstance()->SAVE_GAME_ENABLE = false;
    // Switched off counts as success, so callers see no failure although no file appears.
    EXPECT_TRUE(SaveLoad::Save());
    EXPECT_TRUE(log_.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(SaveLoadTest, SaveInsideASaveIsRefused) {
    // The write itself asks for another save, as a careless listener might.
    saveFile::FileOps ops = saveFile::FileOps::system();
    std::optional<FileResult> nested;
    ops.write = [&](int fd, const void* data, std::size_t size) {
        // write may be called several times for one save; only the first call asks for the nested
        // save, which keeps the expected log at three lines.
        if (!nested) nested = SaveLoad::Save();
        return saveFile::FileOps::system().write(fd, data, size);
    };
    SaveLoad::fileOps = &ops;

    ASSERT_TRUE(SaveLoad::Save());
    ASSERT_TRUE(nested);
    EXPECT_FALSE(nested->ok());
    EXPECT_EQ(log_.texts(), (Texts{"SaveLoad:Save() -- Saving...", "_savePlayerProgress()",
                                   "SaveLoad:Save() -- failed Save. in-progress."}));
    EXPECT_EQ(log_.lines()[2].level, engine::LogLevel::Warning);
    EXPECT_FALSE(SaveLoad::isSaving);
    // The refused inner save must not spoil the outer one, which still writes the whole default
    // record.
    EXPECT_EQ(readBytes(savePath()), golden());
}

// Each step of a write can fail; none of them may cost the file already on disk.
TEST_F(SaveLoadTest, FailedWriteKeepsThePreviousFile) {
    using Ops = saveFile::FileOps;
    for (const auto& c : brokenwrites::everyStep()) {
        // Written anew for each step, so the file holds 41 stones while memory holds 999 and an
        // overwrite would show.
        writeGoodFile(41);
        const auto before = readBytes(savePath());
        Ops ops = Ops::system();
        c.breakIt(ops);
        SaveLoad::fileOps = &ops;
        current().magicStone = 999;

        const FileResult result = SaveLoad::Save();
        // ops dies at the end of this pass, so the static pointer goes back to the system
        // functions before that.
        SaveLoad::fileOps = &Ops::system();
        EXPECT_FALSE(result.ok()) << c.step;
        EXPECT_FALSE(result.message().empty()) << c.step;
        // A flag left set would make later saves be refused as in progress.
        EXPECT_FALSE(SaveLoad::isSaving) << c.step;
        EXPECT_EQ(readBytes(savePath()), before) << c.step << ": " << result.message();
        EXPECT_TRUE(temporaries().empty()) << c.step;
    }
}

// The game goes on when the folder cannot hold a save: Load says why and keeps the record.
TEST_F(SaveLoadTest, UnusableDataFolderIsReportedNotFatal) {
    // A folder cannot be made below a regular file, which serves the first case; the second case
    // uses the file itself as the folder.
    const auto blocker = folder_ / "a file";
    writeBytes(blocker, {1, 2, 3});
    saveFile::FileOps readOnly = saveFile::FileOps::system();
    // Fails the way open does on a read-only file system: it returns -1 and leaves the reason in
    // errno.
    readOnly.create = [](const char*) {
        errno = EROFS;
        return -1;
    };
    const struct {
        const char* what;
        std::filesystem::path folder;
        const saveFile::FileOps* ops;
    } cases[] = {
        {"missing and cannot be made", blocker / "brewmire", &saveFile::FileOps::system()},
        {"a file, not a folder", blocker, &saveFile::FileOps::system()},
        {"read-only", folder_, &readOnly},
        {"none on this device", {}, &saveFile::FileOps::system()},
    };
    for (const auto& c : cases) {
        engine::setDataFolder(std::make_unique<engine::TestDataFolder>(c.folder));
        SaveLoad::fileOps = c.ops;
        current().magicStone = 5;
        log_.clear();

        const FileResult loaded = SaveLoad::Load();
        EXPECT_FALSE(loaded.ok()) << c.what;
        EXPECT_FALSE(loaded.message().empty()) << c.what;
        // Unlike a damaged file, an unusable folder does not reset the record: the 5 stones stay.
        EXPECT_EQ(current().magicStone, 5) << c.what;
        EXPECT_FALSE(SaveLoad::Save().ok()) << c.what;
        EXPECT_FALSE(SaveLoad::isSaving) << c.what;
    }
    EXPECT_EQ(readBytes(blocker), (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace savetest

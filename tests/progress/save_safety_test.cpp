// A save never writes through a planted link, never loses another game's gains and never
// keeps an impossible number.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <limits>

#include "engine/scene/world.hpp"
#include "progress/save_fixture.hpp"
#include "progress/folder_lock.hpp"
#include "progress/game_result.hpp"

namespace savetest {
namespace {

// Writes a record straight to disk, as another running game would, then loads, saves or records a
// game result and compares file and memory. After a Load, a save adds only the stones gained since
// then to what the file holds now, takes the higher best order and leaves the tutorial flag as the
// file has it. The order write, Load, write again, save is what separates this process's gains
// from another's.
class SaveSafetyTest : public SaveFixture {
  protected:
    void writeRecord(std::int64_t stones, std::int64_t best, bool tutorial = true) {
        PlayerProgress p;
        p.magicStone = stones;
        p.highestOrder = best;
        p.showTutorialAtFirstTime = tutorial;
        writeBytes(savePath(), p.ToByteArray());
    }
    ProgressFields onDisk() const { return progressFormat::decode(readBytes(savePath())).fields; }
};

TEST_F(SaveSafetyTest, ALinkOrLeftoverInATemporarysPlaceIsNeverWrittenThrough) {
    engine::TestDataFolder elsewhere;
    const auto victim = elsewhere.path() / "victim";
    writeBytes(victim, {'k', 'e', 'e', 'p'});
    std::filesystem::create_symlink(victim, folder_ / "playerProgress.sav.tmp");  // the old fixed name
    writeBytes(folder_ / "playerProgress.sav.1f2e-3d4c-1.tmp", {1, 2, 3});     // a crash's leftover

    // Creation refuses a name that is already taken, even by a symbolic link, so the link is not
    // followed to its target.
    EXPECT_EQ(saveFile::FileOps::system().create((folder_ / "playerProgress.sav.tmp").c_str()), -1);
    EXPECT_EQ(errno, EEXIST);
    current().magicStone = 12;
    ASSERT_TRUE(SaveLoad::Save());

    EXPECT_EQ(readBytes(victim), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
    EXPECT_EQ(onDisk().magicStone, 12);
    EXPECT_FALSE(std::filesystem::is_symlink(savePath()));
    // gtest evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(temporaries().empty()) << temporaries().front();
}

// Another game on the same folder saved after this one loaded: both games' stones count.
TEST_F(SaveSafetyTest, ASaveAddsThisGamesGainsToWhatTheFileHoldsNow) {
    const struct {
        const char* what;
        std::int64_t otherStones, otherBest;
        bool otherTutorial;
        std::int64_t wantStones, wantBest;
    } cases[] = {
        {"the other game did better", 250, 9, false, 290, 9},
        {"this game did better", 130, 4, true, 170, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeRecord(100, 3);
        ASSERT_TRUE(SaveLoad::Load());
        writeRecord(c.otherStones, c.otherBest, c.otherTutorial);  // the other game's save

        engine::World world;
        // In the first case 100 was loaded, the file now holds 250 and 40 are gained: 250 + 40 =
        // 290, and the best is the higher of 9 and 6. record does the saving itself.
        const auto outcome = game_result::record(world, 6, 40);
        EXPECT_EQ(onDisk().magicStone, c.wantStones);
        EXPECT_EQ(onDisk().highestOrder, c.wantBest);
        EXPECT_EQ(onDisk().showTutorialAtFirstTime, c.otherTutorial);
        EXPECT_EQ(outcome.stonesOwned, c.wantStones);
        EXPECT_EQ(current().magicStone, c.wantStones);

        // A second save of this process adds nothing twice.
        ASSERT_TRUE(SaveLoad::Save());
        // The gain was already counted, so the second save adds 0 and 290 does not become 330.
        EXPECT_EQ(onDisk().magicStone, c.wantStones);
    }
}

TEST_F(SaveSafetyTest, ASaveWaitsForTheFolderLockAndGivesUpWithAReason) {
    writeRecord(5, 1);
    const auto before = readBytes(savePath());
    // flock belongs to the open file, not to the process, so this separate open blocks Save just
    // as another program would.
    const int other = ::open((folder_ / saveFile::FolderLock::FILE_NAME).c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const double wait = saveFile::FolderLock::waitSeconds;
    // The wait is static and outlives this test, so it is shortened here and put back at the end.
    saveFile::FolderLock::waitSeconds = 0.05;

    current().magicStone = 99;
    const FileResult held = SaveLoad::Save();
    EXPECT_FALSE(held.ok());
    EXPECT_NE(held.message().find("held by another Brewmire"), std::string::npos) << held.message();
    EXPECT_EQ(readBytes(savePath()), before);

    ::close(other);
    EXPECT_TRUE(SaveLoad::Save());
    EXPECT_EQ(onDisk().magicStone, 99);
    saveFile::FolderLock::waitSeconds = wait;
}

TEST_F(SaveSafetyTest, StonesStopAtTheTopOfTheRange) {
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    // Adding 10 to top - 5 would overflow a signed integer; the sum has to stop at top instead.
    current().magicStone = top - 5;
    engine::World world;
    const auto outcome = game_result::record(world, 1, 10);
    EXPECT_EQ(outcome.stonesOwned, top);
    EXPECT_EQ(onDisk().magicStone, top);
}

TEST_F(SaveSafetyTest, ImpossibleValuesInTheFileAreClampedOnLoadWithOneLine) {
    // The field is 64 bits wide, but the allowed best order ends at the 32-bit maximum.
    constexpr std::int64_t orderTop = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int64_t stones, best, wantStones, wantBest;
    } cases[] = {
        {-5, 3, 0, 3},
        {7, -1, 7, 0},
        {std::numeric_limits<std::int64_t>::min(), orderTop + 1, 0, orderTop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stones);
        writeRecord(c.stones, c.best);
        const auto before = readBytes(savePath());
        log_.clear();
        ASSERT_TRUE(SaveLoad::Load());
        EXPECT_EQ(current().magicStone, c.wantStones);
        EXPECT_EQ(current().highestOrder, c.wantBest);
        int warnings = 0;
        for (const auto& l : log_.lines()) warnings += l.level == engine::LogLevel::Warning;
        // The last case has both numbers out of range and still gives one warning, not one for
        // each field.
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(readBytes(savePath()), before) << "loading writes nothing";
    }
}

// The file went missing while the game ran: the record in memory is what gets written.
TEST_F(SaveSafetyTest, AMissingFileIsWrittenFromTheRecordInMemory) {
    writeRecord(300, 8, false);
    ASSERT_TRUE(SaveLoad::Load());
    std::filesystem::remove(savePath());
    // With no file, this Load writes the record in memory, 300 stones, rather than a default one,
    // and does not count them twice.
    ASSERT_TRUE(SaveLoad::Load());
    EXPECT_EQ(onDisk().magicStone, 300);
    EXPECT_EQ(onDisk().highestOrder, 8);
    EXPECT_FALSE(onDisk().showTutorialAtFirstTime);
    EXPECT_EQ(current().magicStone, 300);
}

}  // namespace
}  // namespace savetest

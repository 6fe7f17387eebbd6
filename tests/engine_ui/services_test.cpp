// Device services: advertising providers, sharing, the clock.
#include "support/harness.hpp"

#include "engine/platform/advertising.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/share.hpp"
#include "engine/render/pixels.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(Advertising, DesktopDefaultIsNeverReady) {
    World world;
    auto ads = makeAdvertising(world, "");
    // Asking for an advert is allowed and simply leads to nothing, so callers need no special case
    // for the desktop.
    ads->loadInterstitial();
    EXPECT_FALSE(ads->isInterstitialReady());
    ads->showBanner(BannerEdge::Top);
    EXPECT_FALSE(ads->bannerShown());
}

// HOME and XDG_CONFIG_HOME pointed at a scratch folder for the length of a test.
class ScratchHome {
public:
    ScratchHome() : home_(dataDir_.path() / "home") {
        fs::create_directories(home_);
        // Saved before anything is changed, or the destructor would put back the scratch values.
        // PATH is not touched here, but tests using this class replace it.
        save("HOME"), save("XDG_CONFIG_HOME"), save("PATH");
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
    }
    // Puts the variables back even when an assertion ends a test early. One that was not set
    // before is removed again rather than left empty.
    ~ScratchHome() {
        for (auto& [name, value] : saved_)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
    }
    const fs::path& home() const { return home_; }
    // Takes the whole pictures line, so tests can write malformed ones. The comment and the
    // desktop entry before it make the reader pick the right line out of several. The stream is a
    // temporary, closed at the end of the statement, so the file is complete when it is read.
    void userDirs(const std::string& picturesLine) {
        fs::create_directories(home_ / ".config");
        std::ofstream(home_ / ".config" / "user-dirs.dirs") << "# written by the test\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                            << picturesLine << "\n";
    }

private:
    void save(const char* name) {
        // getenv gives null for a variable that is not set, kept as nullopt. The value is copied
        // because a later setenv may invalidate the pointer.
        const char* v = std::getenv(name);
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    // Must stay declared before home_, whose initial value is built from its path.
    TestDataFolder dataDir_;
    fs::path home_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Share, ThePicturesFolderIsTheUsersOwnAndFallsBackToPicturesThenHome) {
    struct Case {
        const char* userDirs;  // the XDG_PICTURES_DIR line, or none
        const char* expected;  // under the home folder
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", "Bilder"},
        {nullptr, "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", ""},           // switched off: home itself
        {"XDG_PICTURES_DIR=\"/proc/brewmire\"", "Pictures"},  // cannot be made
        {"XDG_PICTURES_DIR=relative/path", "Pictures"},
    };
    for (const Case& c : cases) {
        // A new home for each case, so a folder made for one can't satisfy the next.
        ScratchHome scratch;
        if (c.userDirs) scratch.userDirs(c.userDirs);
        // The conditional keeps home itself free of a trailing separator, which appending an empty
        // name would add and which would make the paths unequal.
        EXPECT_EQ(picturesFolder(), *c.expected ? scratch.home() / c.expected : scratch.home())
            << (c.userDirs ? c.userDirs : "no user-dirs.dirs");
        // Nothing in the test makes this folder, so picturesFolder() has to create it.
        EXPECT_TRUE(fs::is_directory(picturesFolder()));
    }
    ScratchHome scratch;
    // Without a home there is nowhere to fall back to: both functions then answer with an empty
    // path instead of guessing one.
    unsetenv("HOME");
    EXPECT_EQ(picturesFolder(), fs::path());
    EXPECT_EQ(shareFilePath("brewmire-1"), "");
}

TEST(Share, SavesThePictureWithoutOverwritingAndHandsItToTheMailProgramAsArguments) {
    testing_support::Harness h;
    ScratchHome scratch;
    auto folder = std::make_unique<TestDataFolder>();
    // Copied before the move, which leaves the pointer null. The path is needed at the end to look
    // for leftovers.
    fs::path data = folder->path();
    setDataFolder(std::move(folder));
    // A stand-in mail program that records the arguments it was given, one per line.
    fs::path bin = scratch.home() / "bin";
    fs::create_directories(bin);
    fs::path argsFile = scratch.home() / "args.txt";
    {
        // The block closes the script before it is run; until then its text might still be in the
        // buffer.
        std::ofstream script(bin / "xdg-email");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << argsFile.string() << "'\n";
    }
    fs::permissions(bin / "xdg-email", fs::perms::owner_all);
    // In front of the old PATH, so this program is found before a real one on the machine.
    setenv("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str(), 1);

    DesktopShare share(*h.world, true);
    // A shell would run the $(...) and strip the quotes. The text must reach the mail program
    // unchanged, which shows that no shell handles it.
    std::string message = "Lets play brewmire and show me how big your score is! $(touch /tmp/x) 'q'";
    EXPECT_TRUE(share.shareScreenshot("brewmire-42", message, "Trick or Treat!"));
    const fs::path png = scratch.home() / "Pictures" / "brewmire-42.png";
    EXPECT_EQ(share.savedTo(), png.string());
    ASSERT_TRUE(fs::exists(png));
    // Decoding the file proves that it is a whole picture and not just a file with the right name.
    auto px = decodeImageFile(png.string());
    ASSERT_TRUE(px);
    EXPECT_EQ(px->width, 1080);
    std::ifstream in(argsFile);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    EXPECT_EQ(args, (std::vector<std::string>{"--subject", "Trick or Treat!", "--body", message, "--attach", png.string()}));

    EXPECT_TRUE(share.shareScreenshot("brewmire-42", "m", "s"));
    // The name is taken, so a number is added: brewmire-42 becomes brewmire-42-2.
    EXPECT_EQ(share.savedTo(), (scratch.home() / "Pictures" / "brewmire-42-2.png").string()) << "the first is kept";
    EXPECT_FALSE(share.shareScreenshot("../escape", "m", "s")) << "names stay inside the pictures folder";
    // A refused share also clears the path of the earlier one, so savedTo() can't be mistaken for
    // a new success.
    EXPECT_EQ(share.savedTo(), "");
    EXPECT_TRUE(fs::is_empty(data)) << "nothing is left in the data folder";
    setDataFolder(nullptr);
}

TEST(Share, WithoutAMailProgramThePictureIsSavedAndLogged) {
    testing_support::Harness h;
    ScratchHome scratch;
    // The only folder searched holds no mail program. Saving still counts as success, and the log
    // tells where the picture went.
    setenv("PATH", scratch.home().c_str(), 1);
    EXPECT_TRUE(DesktopShare(*h.world, true).shareScreenshot("brewmire-7", "m", "s"));
    EXPECT_TRUE(h.logged("Share: picture saved to " + (scratch.home() / "Pictures" / "brewmire-7.png").string()));
}

TEST(Clock, TheDeviceClockReadsTheLocalTime) {
    for (int attempt = 0; attempt < 3; ++attempt) {  // a minute may turn between the reads
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        World world;
        const LocalTime now = deviceClock(world).now();
        // When the hour, day or year turns, so does the minute, so a matching minute makes the
        // other fields comparable. Otherwise both clocks are read again.
        if (now.minute != local.tm_min) continue;
        // The C library counts years from 1900 and months from 0, while LocalTime holds the
        // calendar's own numbers.
        EXPECT_EQ(now.year, local.tm_year + 1900);
        EXPECT_EQ(now.month, local.tm_mon + 1);
        EXPECT_EQ(now.day, local.tm_mday);
        EXPECT_EQ(now.hour, local.tm_hour);
        EXPECT_LT(now.millisecond, 1000);
        return;
    }
    FAIL() << "the device clock's minute never matched the local time";
}

}  // namespace

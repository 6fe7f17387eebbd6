// Where the data folder is: the override, the per-user folder, and the test folders.
#include <gtest/gtest.h>

#include "progress/save_fixture.hpp"

namespace savetest {
namespace {

TEST(DataFolder, OverrideWinsAndIsCreated) {
    engine::TestDataFolder temp;
    const auto wanted = temp.path() / "nested" / "saves";
    // A path ending in a slash does not compare equal to the same path without it, so the check
    // below also proves that the slash is dropped. Neither "nested" nor "saves" exists yet, so
    // both levels have to be made.
    const std::string withSlash = wanted.string() + "/";
    ScopedEnv env("BREWMIRE_DATA_DIR", withSlash.c_str());
    // The per-user variable is set as well, to show that the override goes before it.
    ScopedEnv xdg("XDG_DATA_HOME", temp.path().c_str());

    engine::DesktopDataFolder folder;
    EXPECT_EQ(folder.path(), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST(DataFolder, PerUserFolderFollowsXdgThenHome) {
    engine::TestDataFolder temp;
    ScopedEnv noOverride("BREWMIRE_DATA_DIR", nullptr);
    {
        ScopedEnv xdg("XDG_DATA_HOME", temp.path().c_str());
        engine::DesktopDataFolder folder;
        EXPECT_EQ(folder.path(), temp.path() / "brewmire");
    }
    // With XDG_DATA_HOME gone the folder is built from HOME, with ".local/share" put in between;
    // under XDG the game's folder sits directly inside.
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", temp.path().c_str());
    engine::DesktopDataFolder folder;
    EXPECT_EQ(folder.path(), temp.path() / ".local" / "share" / "brewmire");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path()));
}

TEST(DataFolder, UncreatableOverrideIsLoggedOnce) {
    engine::TestDataFolder temp;
    // A regular file stands where a parent folder is needed, so creating "saves" below it must
    // fail. The path is still returned as asked.
    writeBytes(temp.path() / "file", {0});
    const auto wanted = temp.path() / "file" / "saves";
    ScopedEnv env("BREWMIRE_DATA_DIR", wanted.c_str());
    engine::log::Capture log;
    engine::log::setQuiet(true);

    engine::DesktopDataFolder folder;
    EXPECT_EQ(folder.path(), wanted);
    EXPECT_EQ(folder.path(), wanted);
    // Turned off before the ASSERT, which would leave the test early and keep the log quiet for
    // later tests.
    engine::log::setQuiet(false);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
}

TEST(DataFolder, TestFolderIsFreshAndCleanedUp) {
    std::filesystem::path kept;
    {
        engine::TestDataFolder a, b;
        EXPECT_NE(a.path(), b.path());
        EXPECT_TRUE(std::filesystem::is_empty(a.path()));
        writeBytes(a.path() / "x", {1});
        kept = a.path();
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(DataFolder, ServiceCanBeReplacedAndRestored) {
    auto folder = std::make_unique<engine::TestDataFolder>("/somewhere/else");
    engine::setDataFolder(std::move(folder));
    EXPECT_EQ(engine::dataFolder().path(), "/somewhere/else");
    // Null brings back the desktop folder, which also keeps the replacement from leaking into
    // other tests.
    engine::setDataFolder(nullptr);
    EXPECT_NE(dynamic_cast<engine::DesktopDataFolder*>(&engine::dataFolder()), nullptr);
}

}  // namespace
}  // namespace savetest

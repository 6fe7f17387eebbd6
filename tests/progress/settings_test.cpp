#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sys/stat.h>

#include "engine/audio/audio_settings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/display.hpp"
#include "engine/scene/world.hpp"
#include "progress/settings.hpp"
#include "progress/broken_writes.hpp"
#include "support/harness.hpp"

using engine::AudioGroup;
using engine::AudioSettings;

class SettingsTest : public ::testing::Test {
  protected:
    // The options as a new run reads them from that folder (empty: the defaults, not kept).
    Settings& start(const std::filesystem::path& from) {
        settings.reset();
        world.reset();
        world.emplace();
        return settings.emplace(*world, from);
    }
    AudioSettings& volumes() { return AudioSettings::of(*world); }
    engine::Display& display() { return engine::display(*world); }
    engine::TestDataFolder folder;
    std::filesystem::path file = folder.path() / "settings.json";
    std::optional<engine::World> world;
    std::optional<Settings> settings;
};

TEST_F(SettingsTest, ChangesApplyAtOnceAndSurviveARestart) {
    start(folder.path());
    EXPECT_FLOAT_EQ(settings->musicVolume(), 1);  // no file yet: the defaults
    EXPECT_FALSE(settings->reduceMotion());
    EXPECT_TRUE(settings->vibration()) << "on until the player turns it off";
    settings->setVibration(false);
    settings->setMusicVolume(0.3f);
    settings->setEffectsVolume(1.7f);
    settings->setReduceMotion(true);
    settings->setFullScreen(true);
    EXPECT_FLOAT_EQ(volumes().volume(AudioGroup::Music), 0.3f);
    EXPECT_FLOAT_EQ(volumes().volume(AudioGroup::Effects), 1);
    EXPECT_TRUE(display().fullScreen());

    // Written as people write it, not as the double nearest the float.
    EXPECT_NE(engine::readTextFile(folder.path() / "settings.json").text.find("\"musicVolume\": 0.3,"),
              std::string::npos);
    start({});  // another process: defaults until the file is read
    EXPECT_FLOAT_EQ(volumes().volume(AudioGroup::Music), 1);
    EXPECT_FALSE(display().fullScreen());
    start(folder.path());
    EXPECT_FLOAT_EQ(settings->musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(settings->effectsVolume(), 1);
    EXPECT_TRUE(settings->reduceMotion());
    EXPECT_TRUE(settings->fullScreen());
    EXPECT_FALSE(settings->vibration());
    EXPECT_FLOAT_EQ(volumes().volume(AudioGroup::Music), 0.3f);
    EXPECT_TRUE(display().fullScreen());
}

TEST_F(SettingsTest, TheFullScreenKeyIsKeptLikeTheOption) {
    start(folder.path());
    display().toggleFullScreen();  // what F11 does
    EXPECT_TRUE(settings->fullScreen());
    start(folder.path());
    EXPECT_TRUE(settings->fullScreen());
}

TEST_F(SettingsTest, ADamagedFileIsOneLineAndTheDefaults) {
    std::ofstream(file) << "{\"musicVolume\": ";
    engine::log::setQuiet(true);
    engine::log::Capture log;
    start(folder.path());
    engine::log::setQuiet(false);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Options file " + file.string() + " is damaged; using the defaults");
    EXPECT_FLOAT_EQ(settings->musicVolume(), 1);
    // Out-of-range values in a good file are clamped, wrong types give the default.
    std::ofstream(file, std::ios::trunc) << R"({"musicVolume": -2, "effectsVolume": "loud", "reduceMotion": 1})";
    start(folder.path());
    EXPECT_FLOAT_EQ(settings->musicVolume(), 0);
    EXPECT_FLOAT_EQ(settings->effectsVolume(), 1);
    EXPECT_FALSE(settings->reduceMotion());
    // The next change writes a good file again.
    settings->setReduceMotion(true);
    start(folder.path());
    EXPECT_TRUE(settings->reduceMotion());
    EXPECT_FLOAT_EQ(settings->musicVolume(), 0);
}

TEST_F(SettingsTest, AFolderOrPipeInPlaceOfTheFileIsOneLineAndTheDefaults) {
    for (bool pipe : {false, true}) {
        std::filesystem::remove_all(file);
        if (pipe) ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else std::filesystem::create_directory(file);
        engine::log::setQuiet(true);
        engine::log::Capture log;
        start(folder.path());
        engine::log::setQuiet(false);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(pipe ? "is a pipe" : "is a directory"), std::string::npos);
        EXPECT_FLOAT_EQ(settings->musicVolume(), 1);
    }
}

// A write broken at any step (a full disk, a crash) keeps the options already on disk and says so.
TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndIsOneLine) {
    using Ops = saveFile::FileOps;
    for (const auto& c : brokenwrites::everyStep()) {
        SCOPED_TRACE(c.step);
        start(folder.path());
        settings->setMusicVolume(0.25f);
        const std::string before = engine::readTextFile(file).text;
        Ops ops = Ops::system();
        c.breakIt(ops);
        Settings::fileOps = &ops;
        engine::log::setQuiet(true);
        engine::log::Capture log;
        settings->setMusicVolume(0.75f);
        Settings::fileOps = &Ops::system();
        engine::log::setQuiet(false);

        EXPECT_EQ(engine::readTextFile(file).text, before);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text.rfind("Cannot save the options to " + file.string(), 0), 0u) << log.lines()[0].text;
        for (auto& e : std::filesystem::directory_iterator(folder.path()))
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
}

// The options are their world's: a change in one world is not another's, and a world set up
// without them answers with the defaults instead of stopping.
TEST(SettingsOfAWorld, AChangeInOneWorldIsNotAnothers) {
    testing_support::Harness a, b;
    Settings::of(*a.world).setReduceMotion(true);
    EXPECT_TRUE(Settings::of(*a.world).reduceMotion());
    EXPECT_FALSE(Settings::of(*b.world).reduceMotion());
    // F11 in one world's window is heard by that world's options only, whichever came last.
    engine::display(*a.world).toggleFullScreen();
    EXPECT_TRUE(Settings::of(*a.world).fullScreen());
    EXPECT_FALSE(Settings::of(*b.world).fullScreen());
    EXPECT_FALSE(engine::display(*b.world).fullScreen());
    testing_support::Harness bare(1, false);
    EXPECT_FLOAT_EQ(Settings::of(*bare.world).musicVolume(), 1);
    EXPECT_FALSE(Settings::of(*bare.world).reduceMotion());
}

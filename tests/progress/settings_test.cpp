#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "engine/audio/audio_settings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/display.hpp"
#include "progress/settings.hpp"

using engine::AudioGroup;
using engine::AudioSettings;

class SettingsTest : public ::testing::Test {
  protected:
    ~SettingsTest() override { Settings::load({}); }
    engine::TestDataFolder folder;
    std::filesystem::path file = folder.path() / "settings.json";
};

TEST_F(SettingsTest, ChangesApplyAtOnceAndSurviveARestart) {
    Settings::load(folder.path());
    EXPECT_FLOAT_EQ(Settings::musicVolume(), 1);  // no file yet: the defaults
    EXPECT_FALSE(Settings::reduceMotion());
    EXPECT_TRUE(Settings::vibration()) << "on until the player turns it off";
    Settings::setVibration(false);
    Settings::setMusicVolume(0.3f);
    Settings::setEffectsVolume(1.7f);
    Settings::setReduceMotion(true);
    Settings::setFullScreen(true);
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Music), 0.3f);
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Effects), 1);
    EXPECT_TRUE(engine::display::fullScreen());

    // Written as people write it, not as the double nearest the float.
    EXPECT_NE(engine::readTextFile(folder.path() / "settings.json").text.find("\"musicVolume\": 0.3,"),
              std::string::npos);
    Settings::load({});  // another process: defaults until the file is read
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Music), 1);
    EXPECT_FALSE(engine::display::fullScreen());
    Settings::load(folder.path());
    EXPECT_FLOAT_EQ(Settings::musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Settings::effectsVolume(), 1);
    EXPECT_TRUE(Settings::reduceMotion());
    EXPECT_TRUE(Settings::fullScreen());
    EXPECT_FALSE(Settings::vibration());
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Music), 0.3f);
    EXPECT_TRUE(engine::display::fullScreen());
}

TEST_F(SettingsTest, TheFullScreenKeyIsKeptLikeTheOption) {
    Settings::load(folder.path());
    engine::display::toggleFullScreen();  // what F11 does
    EXPECT_TRUE(Settings::fullScreen());
    Settings::load(folder.path());
    EXPECT_TRUE(Settings::fullScreen());
}

TEST_F(SettingsTest, ADamagedFileIsOneLineAndTheDefaults) {
    std::ofstream(file) << "{\"musicVolume\": ";
    engine::log::setQuiet(true);
    engine::log::Capture log;
    Settings::load(folder.path());
    engine::log::setQuiet(false);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Options file " + file.string() + " is damaged; using the defaults");
    EXPECT_FLOAT_EQ(Settings::musicVolume(), 1);
    // Out-of-range values in a good file are clamped, wrong types give the default.
    std::ofstream(file, std::ios::trunc) << R"({"musicVolume": -2, "effectsVolume": "loud", "reduceMotion": 1})";
    Settings::load(folder.path());
    EXPECT_FLOAT_EQ(Settings::musicVolume(), 0);
    EXPECT_FLOAT_EQ(Settings::effectsVolume(), 1);
    EXPECT_FALSE(Settings::reduceMotion());
    // The next change writes a good file again.
    Settings::setReduceMotion(true);
    Settings::load(folder.path());
    EXPECT_TRUE(Settings::reduceMotion());
    EXPECT_FLOAT_EQ(Settings::musicVolume(), 0);
}

TEST_F(SettingsTest, AFolderOrPipeInPlaceOfTheFileIsOneLineAndTheDefaults) {
    for (bool pipe : {false, true}) {
        std::filesystem::remove_all(file);
        if (pipe) ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else std::filesystem::create_directory(file);
        engine::log::setQuiet(true);
        engine::log::Capture log;
        Settings::load(folder.path());
        engine::log::setQuiet(false);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(pipe ? "is a pipe" : "is a directory"), std::string::npos);
        EXPECT_FLOAT_EQ(Settings::musicVolume(), 1);
    }
}

// A write that stops midway (a full disk, a crash) keeps the options already on disk and says so.
TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndIsOneLine) {
    using Ops = saveFile::FileOps;
    const auto failWith = [](int err) {
        errno = err;
        return -1;
    };
    const struct {
        const char* step;
        std::function<void(Ops&)> breakIt;
    } cases[] = {
        {"write midway",
         [&](Ops& o) {
             o.write = [&, first = true](int fd, const void* data, std::size_t size) mutable -> ssize_t {
                 if (!first) return failWith(ENOSPC);
                 first = false;
                 return Ops::system().write(fd, data, size / 2);
             };
         }},
        {"replace", [&](Ops& o) { o.rename = [&](const char*, const char*) { return failWith(EXDEV); }; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Settings::load(folder.path());
        Settings::setMusicVolume(0.25f);
        const std::string before = engine::readTextFile(file).text;
        Ops ops = Ops::system();
        c.breakIt(ops);
        Settings::fileOps = &ops;
        engine::log::setQuiet(true);
        engine::log::Capture log;
        Settings::setMusicVolume(0.75f);
        Settings::fileOps = &Ops::system();
        engine::log::setQuiet(false);

        EXPECT_EQ(engine::readTextFile(file).text, before);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text.rfind("Cannot save the options to " + file.string(), 0), 0u) << log.lines()[0].text;
        for (auto& e : std::filesystem::directory_iterator(folder.path()))
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
}

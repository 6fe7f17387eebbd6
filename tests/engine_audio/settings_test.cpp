#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sys/stat.h>

#include "engine/audio/audio_settings.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"

using engine::AudioGroup;
using engine::AudioSettings;

class AudioSettingsTest : public ::testing::Test {
  protected:
    ~AudioSettingsTest() override { AudioSettings::bindFile({}); }
    engine::TestDataFolder folder;
    std::filesystem::path file = folder.path() / "audio-settings.json";
};

TEST_F(AudioSettingsTest, VolumesAreClampedAndMultiply) {
    AudioSettings::bindFile({});
    struct Case {
        float in, stored;
    };
    for (Case c : {Case{0.4f, 0.4f}, Case{1.5f, 1}, Case{-1, 0}, Case{NAN, 0}}) {
        AudioSettings::setVolume(AudioGroup::Music, c.in);
        EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Music), c.stored);
    }
    AudioSettings::setVolume(AudioGroup::Effects, 0.5f);
    AudioSettings::setMaster(0.5f);
    EXPECT_FLOAT_EQ(AudioSettings::gain(AudioGroup::Effects), 0.25f);
}

TEST_F(AudioSettingsTest, ABoundFileKeepsTheSettingsForTheNextRun) {
    AudioSettings::bindFile(file);
    EXPECT_FLOAT_EQ(AudioSettings::master(), 1);  // no file yet: full volume
    AudioSettings::setMaster(0.8f);
    AudioSettings::setVolume(AudioGroup::Music, 0.3f);
    AudioSettings::setVolume(AudioGroup::Effects, 0.6f);
    AudioSettings::bindFile({});
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Music), 1);
    AudioSettings::bindFile(file);
    EXPECT_FLOAT_EQ(AudioSettings::master(), 0.8f);
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Music), 0.3f);
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Effects), 0.6f);
}

TEST_F(AudioSettingsTest, ADamagedFileIsOneLineAndFullVolume) {
    std::ofstream(file) << "{\"music\": ";
    engine::log::setQuiet(true);
    engine::log::Capture log;
    AudioSettings::bindFile(file);
    engine::log::setQuiet(false);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Music), 1);
    // Out-of-range values in a good file are clamped, wrong types ignored.
    std::ofstream(file, std::ios::trunc) << R"({"master": 7, "music": -2, "effects": "loud"})";
    AudioSettings::bindFile(file);
    EXPECT_FLOAT_EQ(AudioSettings::master(), 1);
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Music), 0);
    EXPECT_FLOAT_EQ(AudioSettings::volume(AudioGroup::Effects), 1);
}

TEST_F(AudioSettingsTest, ADirectoryOrPipeInPlaceOfTheFileIsOneLineAndFullVolume) {
    for (bool pipe : {false, true}) {
        std::filesystem::remove_all(file);
        if (pipe) ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else std::filesystem::create_directory(file);
        engine::log::setQuiet(true);
        engine::log::Capture log;
        AudioSettings::bindFile(file);
        engine::log::setQuiet(false);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(pipe ? "is a pipe" : "is a directory"), std::string::npos);
        EXPECT_FLOAT_EQ(AudioSettings::master(), 1);
    }
}

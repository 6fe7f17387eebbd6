#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_settings.hpp"

using engine::AudioGroup;
using engine::AudioSettings;

class AudioSettingsTest : public ::testing::Test {
  protected:
    AudioSettingsTest() { AudioSettings::reset(); }
    ~AudioSettingsTest() override { AudioSettings::reset(); }
};

TEST_F(AudioSettingsTest, VolumesAreClampedAndMultiply) {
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

/*
 * Checks that volumes are kept between 0 and 1, that group and master multiply into one gain, and
 * that each world holds its own set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_settings.hpp"
#include "engine/scene/world.hpp"

using engine::AudioGroup;
using engine::AudioSettings;

TEST(AudioSettings, VolumesAreClampedAndMultiply) {
    engine::World world;
    AudioSettings& settings = AudioSettings::of(world);
    struct Case {
        float in, stored;
    };
    // NaN needs a rule of its own, since it compares false with both bounds; it must be stored as
    // 0.
    for (Case c : {Case{0.4f, 0.4f}, Case{1.5f, 1}, Case{-1, 0}, Case{NAN, 0}}) {
        settings.setVolume(AudioGroup::Music, c.in);
        EXPECT_FLOAT_EQ(settings.volume(AudioGroup::Music), c.stored);
    }
    settings.setVolume(AudioGroup::Effects, 0.5f);
    settings.setMaster(0.5f);
    EXPECT_FLOAT_EQ(settings.gain(AudioGroup::Effects), 0.25f);
}

TEST(AudioSettings, EachWorldHasItsOwnVolumes) {
    engine::World first;
    AudioSettings::of(first).setVolume(AudioGroup::Music, 0.2f);
    // Created after the first world's change, so a shared value would show up here as 0.2 instead
    // of the default 1.
    engine::World second;
    EXPECT_FLOAT_EQ(AudioSettings::of(second).volume(AudioGroup::Music), 1);
    EXPECT_FLOAT_EQ(AudioSettings::of(first).volume(AudioGroup::Music), 0.2f);
}

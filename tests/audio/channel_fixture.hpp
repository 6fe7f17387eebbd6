#pragma once
// A headless world with the real audio service and an asset folder holding three tones:
// BGM-MainMenu 440 Hz, Other 660 Hz, Third 880 Hz (one second each, mono).
#include <gtest/gtest.h>

#include "audio/music_data.hpp"
#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "engine/audio/audio.hpp"
#include "support/audio_probe.hpp"
#include "support/harness.hpp"

class ChannelFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 80;  // 0.125 s is exactly ten frames

    ChannelFixture() {
        using testing_support::audio::sine;
        engine::audio::clearClipCache();
        assets.wav(std::string(MusicData::RESOURCE_BGM_MAINMENU), sine(440, 1));
        assets.wav("Sounds/BGM/Other", sine(660, 1));
        assets.wav("Sounds/BGM/Third", sine(880, 1));
        menu = engine::audio::loadClip(std::string(MusicData::RESOURCE_BGM_MAINMENU));
        other = engine::audio::loadClip("Sounds/BGM/Other");
        third = engine::audio::loadClip("Sounds/BGM/Third");
        audio().setCapture(true);
    }

    engine::Audio& audio() { return *h.world->subsystem<engine::Audio>(); }
    MusicPlayer& channel(std::int32_t i = MusicMixer::MUSIC_1) {
        return *MusicMixer::getMusicPlayer(*h.world, i);
    }
    float sourceVolume(MusicPlayer& p) { return p.source()->volume(); }
    void run(float seconds) { h.step(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    // The left channel mixed while stepping `seconds`.
    std::vector<float> record(float seconds) {
        audio().clearCaptured();
        run(seconds);
        return testing_support::audio::left(audio().captured());
    }

    testing_support::audio::TempAssets assets;
    testing_support::Harness h;
    engine::AudioClipPtr menu, other, third;
};

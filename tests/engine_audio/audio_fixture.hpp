#pragma once
// A headless world with the real audio service, its mix kept for measuring.
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sounds.hpp"
#include "support/audio_probe.hpp"
#include "support/harness.hpp"

class AudioFixture : public ::testing::Test {
  protected:
    AudioFixture() {
        engine::Sounds::forget();
        audio().setCapture(true);
    }
    engine::Audio& audio() { return *h.world->subsystem<engine::Audio>(); }
    engine::AudioSettings& volumes() { return engine::AudioSettings::of(*h.world); }

    engine::AudioSource& speaker(engine::AudioClipPtr clip, bool loop = true) {
        auto& s = h.world->create("Speaker").add<engine::AudioSource>();
        s.setClip(std::move(clip));
        s.setLoop(loop);
        return s;
    }

    // Steps the world and returns the left channel of what was mixed meanwhile.
    std::vector<float> record(float seconds) {
        audio().clearCaptured();
        h.run(seconds);
        return testing_support::audio::left(audio().captured());
    }

    testing_support::Harness h;
};

/*
 * Drives audio sources in a headless world and measures the captured mix: frequency for pitch,
 * level for volume, silence for stopped or ended sounds. Most tests make a source with speaker(),
 * change it, and call record(), which steps the world and returns the left channel of just that
 * stretch. Capture is on from the fixture's constructor, so captured() holds the whole run until
 * record() clears it. Two tests build their own Harness, one to compare separate runs and one to
 * go without the audio service.
 */
#include "audio_fixture.hpp"

using namespace testing_support::audio;

TEST_F(AudioFixture, HeadlessMixesExactlyTheSimulatedTime) {
    EXPECT_EQ(audio().output(), engine::Audio::Output::Loopback);
    h.run(1.0f);
    EXPECT_EQ(audio().framesRendered(), kRate);
    // A coarser frame time still gives the same sound per second of game time.
    h.run(2.0f, 1.0f / 30);
    EXPECT_EQ(audio().framesRendered(), 3 * kRate);
    // Capture has been on since the start and holds two samples per frame, left and right, for all
    // 3 s.
    EXPECT_EQ(audio().captured().size(), 2u * 3 * kRate);
}

TEST_F(AudioFixture, PitchScalesTheHeardFrequency) {
    struct Case {
        float pitch;
        double hz;
    };
    // The expected frequency is 440 times the pitch, so 1.35 gives 594 Hz, within half a percent.
    for (Case c : {Case{1.0f, 440}, Case{1.35f, 594}, Case{0.5f, 220}, Case{2.0f, 880}}) {
        SCOPED_TRACE(c.pitch);
        auto& s = speaker(sineClip(440, 1));
        s.setPitch(c.pitch);
        s.play();
        auto heard = record(0.5f);
        EXPECT_NEAR(frequency(window(heard, 0.05, 0.5)), c.hz, c.hz * 0.005);
        s.stop();
        // Removes this case's source, so the next one is heard alone.
        h.world->destroy(&s.object());
    }
}

TEST_F(AudioFixture, VolumeGroupsAndMasterScaleTheLevel) {
    auto& s = speaker(sineClip(440, 1));
    s.play();
    double full = rms(window(record(0.5f), 0.1, 0.5));
    // A mono clip is heard at its own level on both sides (a 0.5 sine has an RMS of 0.354).
    ASSERT_NEAR(full, 0.5 / std::sqrt(2.0), 0.005);
    struct Case {
        float source, effects, music, master, factor;
    };
    // The factor is source * effects * master, since the source starts in the effects group. The
    // third case mutes music and still expects 1; the last has master 0 and expects silence.
    for (Case c : {Case{0.5f, 1, 1, 1, 0.5f}, Case{1, 0.25f, 1, 1, 0.25f}, Case{1, 1, 0, 1, 1},
                   Case{1, 1, 1, 0.5f, 0.5f}, Case{0.5f, 0.5f, 1, 0, 0}}) {
        s.setVolume(c.source);
        volumes().setVolume(engine::AudioGroup::Effects, c.effects);
        volumes().setVolume(engine::AudioGroup::Music, c.music);
        volumes().setMaster(c.master);
        EXPECT_NEAR(rms(window(record(0.3f), 0.1, 0.3)), full * c.factor, full * 0.02);
    }
    // The music group does not touch effects, but does touch a source moved onto it.
    volumes().reset();
    volumes().setVolume(engine::AudioGroup::Music, 0);
    // The last case left the source at 0.5 and the master at 0. Both are back at full by now, so
    // the silence below can come only from the music group.
    s.setVolume(1);
    s.setGroup(engine::AudioGroup::Music);
    EXPECT_LT(peak(record(0.2f)), 1e-4);
}

TEST_F(AudioFixture, PauseHoldsThePlacePlayResumesStopRewinds) {
    // Two seconds without looping: long enough that the clip cannot end during the test.
    auto& s = speaker(sineClip(440, 2), false);
    s.play();
    h.run(0.5f);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    float held = s.playbackTime();
    EXPECT_NEAR(held, 0.5f, 0.02f);
    EXPECT_LT(peak(record(0.5f)), 1e-4);
    // Half a second of world time has passed, yet the playhead must not have moved. Playing on for
    // 0.25 s then takes it from 0.5 to about 0.75.
    EXPECT_FLOAT_EQ(s.playbackTime(), held);
    s.play();
    h.run(0.25f);
    EXPECT_NEAR(s.playbackTime(), 0.75f, 0.02f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.playbackTime(), 0);
}

TEST_F(AudioFixture, AClipThatIsNotLoopedEndsOnTime) {
    auto& s = speaker(sineClip(440, 0.5f), false);
    s.play();
    auto heard = record(1.0f);
    EXPECT_FALSE(s.isPlaying());
    // The clip ends at 0.5 s; the two windows leave 20 ms on either side of that moment.
    EXPECT_GT(peak(window(heard, 0.40, 0.48)), 0.1);
    EXPECT_LT(peak(window(heard, 0.52, 1.0)), 1e-4);
}

TEST_F(AudioFixture, OneShotsOverlapTheSourceAndEachOther) {
    auto& s = speaker(sineClip(440, 1));
    s.play();
    h.step();
    s.playOneShot(sineClip(660, 0.5f), 1);
    s.playOneShot(sineClip(880, 0.5f), 1);
    s.playOneShot(sineClip(880, 0.5f), 1);
    // Counts the one-shots alone; the looping source is not among them. Each lasts 0.5 s, so all
    // three sound through the whole 0.3 s recording.
    EXPECT_EQ(audio().oneShotsPlaying(), 3);
    auto heard = record(0.3f);
    auto mid = window(heard, 0.05, 0.25);
    EXPECT_NEAR(toneLevel(mid, 440), toneLevel(mid, 660), 0.02);
    // Two one-shots of the same clip started together add up.
    EXPECT_NEAR(toneLevel(mid, 880), 2 * toneLevel(mid, 660), 0.04);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioFixture, OneShotsFollowPitchButNotVolumeOrStop) {
    auto& s = speaker(sineClip(440, 1));
    s.play();
    s.setVolume(0);
    s.playOneShot(sineClip(660, 1.0f), 1);
    // The pitch changes after the one-shot has started and must still reach it, taking 660 Hz down
    // to 330. The source itself is at volume 0 and stopped, so whatever is heard is the one-shot.
    s.setPitch(0.5f);
    s.stop();
    auto heard = record(0.3f);
    EXPECT_NEAR(frequency(window(heard, 0.05, 0.3)), 330, 2);
    EXPECT_GT(toneLevel(window(heard, 0.05, 0.3), 330), 0.2);
}

TEST_F(AudioFixture, OneShotsEndWithTheirSource) {
    auto& s = speaker(sineClip(440, 1));
    s.playOneShot(sineClip(660, 1.0f), 1);
    h.step();
    // The one-shot has nearly a full second left, so only the removal of its source can end it
    // this early.
    h.world->destroy(&s.object());
    h.step();
    EXPECT_EQ(audio().oneShotsPlaying(), 0);
    EXPECT_LT(peak(record(0.2f)), 1e-4);
}

TEST_F(AudioFixture, TheSameRunMixesTheSameBytes) {
    auto run = [](float pitch) {
        testing_support::Harness hh;
        auto& audio = *hh.world->subsystem<engine::Audio>();
        audio.setCapture(true);
        auto& s = hh.world->create("Speaker").add<engine::AudioSource>();
        s.setClip(sineClip(440, 1));
        s.setPitch(pitch);
        s.play();
        hh.run(0.2f);
        s.playOneShot(sineClip(300, 0.3f), 0.7f);
        hh.run(0.4f);
        // The lambda returns by value, so the samples are copied out before its Harness is
        // destroyed.
        return audio.captured();
    };
    auto a = run(1.2f);
    EXPECT_EQ(a, run(1.2f));
    // A different pitch must change the mix, which shows that the equality above does not come
    // from two empty or constant recordings.
    EXPECT_NE(a, run(1.3f));
}

TEST_F(AudioFixture, StereoClipsKeepTheirSides) {
    auto l = sine(440, 1), r = sine(660, 1);
    std::vector<std::int16_t> both(l.size() * 2);
    // Interleaves the two tones, 440 Hz on even samples for the left and 660 Hz on odd ones for
    // the right.
    for (std::size_t i = 0; i < l.size(); ++i) both[2 * i] = l[i], both[2 * i + 1] = r[i];
    speaker(engine::audio::makeClip("stereo", kRate, 2, both)).play();
    h.run(0.3f);
    auto& mixed = audio().captured();
    std::vector<float> right(mixed.size() / 2);
    for (std::size_t i = 0; i < right.size(); ++i) right[i] = mixed[2 * i + 1];
    auto leftSide = left(mixed);
    auto lw = window(leftSide, 0.05, 0.3), rw = window(right, 0.05, 0.3);
    EXPECT_NEAR(toneLevel(lw, 440), 0.5, 0.01);
    // The other side's tone must be practically absent, so the channels are neither swapped nor
    // blended.
    EXPECT_LT(toneLevel(lw, 660), 0.01);
    EXPECT_NEAR(toneLevel(rw, 660), 0.5, 0.01);
}

TEST(AudioWithoutService, SourcesStaySilentAndSafe) {
    // The false argument gives a world without the audio service. Each call below must then pass
    // without effect, and play() must not leave the source reporting that it plays.
    testing_support::Harness h(1, false);
    auto& s = h.world->create("Speaker").add<engine::AudioSource>();
    s.setClip(sineClip(440, 1));
    s.play();
    s.playOneShot(sineClip(440, 1));
    s.setPitch(2);
    h.step();
    EXPECT_FALSE(s.isPlaying());
}

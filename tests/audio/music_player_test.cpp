/*
 * Drives one music channel through its fades, switches, stops and pauses, and checks both its
 * fields and the sound it makes. The fixture's tones differ in pitch, so the level at 440, 660 or
 * 880 Hz tells which clip is heard. Fade times are mostly multiples of the 1/80 s frame, which
 * lets a test stop exactly at half time, where the cubic curve is at half its change. An extra kDt
 * is added where a switch or stop needs one more frame to show.
 */
#include "channel_fixture.hpp"

#include <set>

#include "engine/scene/resources.hpp"

using namespace testing_support::audio;

TEST(CubicInOut, StartsHalfwayAndEndsOnTheCurve) {
    struct Case {
        float t, b, c, d, want;
    };
    // The arguments are time, start value, change and duration. A quarter of the way gives 4 *
    // 0.25^3 = 0.0625, and three quarters mirrors it at 0.9375. The last case is halfway through a
    // change of 4 from 2, so 2 + 4 / 2 = 4.
    for (Case k : {Case{0, 0, 1, 1, 0}, Case{0.5f, 0, 1, 1, 0.5f}, Case{1, 0, 1, 1, 1},
                   Case{0.25f, 0, 1, 1, 0.0625f}, Case{0.75f, 0, 1, 1, 0.9375f},
                   Case{0.125f, 0, 0.9f, 0.25f, 0.45f}, Case{1, 2, 4, 2, 4}}) {
        EXPECT_NEAR(MusicPlayer::cubicInOut(k.t, k.b, k.c, k.d), k.want, 1e-6)
            << k.t << " of " << k.d;
    }
}

TEST_F(ChannelFixture, AFreshChannelHasItsStartingValues) {
    MusicPlayer& p = channel(MusicMixer::SFX_3);
    EXPECT_EQ(p.object().name, "Music");
    EXPECT_EQ(p.nameEmitter, "Music");
    // Playing is also the resting state: it says that no fade runs, not that anything sounds, as
    // isPlaying below shows.
    EXPECT_EQ(p.status, MusicPlayer::Playing);
    EXPECT_EQ(p.mixerType, MusicMixer::SFX_3);
    EXPECT_FLOAT_EQ(p.volume, 1);
    EXPECT_FALSE(p.smoothVolume);
    EXPECT_FALSE(p.nextclip);
    EXPECT_TRUE(p.source()->loop());
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.source()->group(), engine::AudioGroup::Effects);
    EXPECT_EQ(channel(MusicMixer::MUSIC_2).source()->group(), engine::AudioGroup::Music);
    EXPECT_EQ(p.getMusicPlayer(), &p);
}

TEST_F(ChannelFixture, PlayOnASilentChannelFadesInToHalfAtHalfTime) {
    MusicPlayer& p = channel();
    p.setVolume(0.8f, 0);
    p.play(menu, 0, 0.25f);
    // The name is put together from the emitter's name, the clip's name and the channel's name.
    EXPECT_EQ(p.object().name, "Music - BGM-MainMenu(MUSIC_1)");
    EXPECT_EQ(p.status, MusicPlayer::FadingIn);
    EXPECT_FLOAT_EQ(sourceVolume(p), 0);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(p.source()->clip(), menu);

    auto rising = record(0.125f);
    // After 0.125 of 0.25 s the curve is at one half, and half of 0.8 is 0.4.
    EXPECT_NEAR(sourceVolume(p), 0.4f, 1e-3);
    EXPECT_EQ(p.status, MusicPlayer::FadingIn);
    run(0.125f);
    EXPECT_FLOAT_EQ(sourceVolume(p), 0.8f);
    EXPECT_EQ(p.status, MusicPlayer::Playing);
    auto steady = record(0.25f);
    // Heard, too: the end of the 0.125 s frame is at half the level of the settled sound.
    double half = peak(window(rising, 0.120, 0.125)), full = peak(window(steady, 0.1, 0.25));
    EXPECT_NEAR(half / full, 0.5, 0.05);
    EXPECT_LT(peak(window(rising, 0, 0.01)), 0.02 * full);
}

TEST_F(ChannelFixture, PlayOnASoundingChannelCrossFadesToTheNewClip) {
    MusicPlayer& p = channel();
    p.play(menu, 0, 0);
    run(0.1f);
    // On a sounding channel the new clip waits in nextclip until the old one has faded out; the
    // two do not overlap.
    p.play(other, 0.25f, 0.25f);
    EXPECT_EQ(p.status, MusicPlayer::FadingOut);
    EXPECT_EQ(p.nextclip, other);
    EXPECT_EQ(p.object().name, "Music - Other(MUSIC_1)");

    // The fade-out takes 0.25 s, and the extra frame lets the switch to the new clip happen.
    auto out = record(0.25f + kDt);
    EXPECT_EQ(p.status, MusicPlayer::FadingIn);
    EXPECT_EQ(p.source()->clip(), other);
    EXPECT_FALSE(p.nextclip);
    auto in = record(0.3f);
    EXPECT_EQ(p.status, MusicPlayer::Playing);

    auto early = window(out, 0.0, 0.05), late = window(in, 0.1, 0.3);
    EXPECT_GT(toneLevel(early, 440), 0.2);
    EXPECT_LT(toneLevel(early, 660), 0.01);
    // This window is centred on 0.125 s, the middle of the fade-out, where the old tone must be at
    // half its level.
    EXPECT_NEAR(toneLevel(window(out, 0.115, 0.135), 440), toneLevel(early, 440) / 2, 0.05);
    EXPECT_GT(toneLevel(late, 660), 0.2);
    EXPECT_LT(toneLevel(late, 440), 0.01);
}

TEST_F(ChannelFixture, TheLastPlayOfAFrameWinsAndAZeroFadeSwitchesOnTheNextStep) {
    MusicPlayer& p = channel();
    p.play(menu, 0, 0);
    run(0.1f);
    p.play(other, 0.25f, 0.25f);
    // Replaces both the waiting clip and the running fade-out: with a fade of 0, the third clip
    // starts on the next frame and the second is not heard.
    p.play(third, 0, 0.25f);
    h.step(1, kDt);
    EXPECT_EQ(p.source()->clip(), third);
    EXPECT_EQ(p.status, MusicPlayer::FadingIn);
    EXPECT_TRUE(p.isPlaying());
    run(0.3f);
    EXPECT_FLOAT_EQ(sourceVolume(p), 1);
}

TEST_F(ChannelFixture, StopFadesOutAndLeavesTheSourceStopped) {
    MusicPlayer& p = channel();
    p.play(menu, 0, 0);
    run(0.1f);
    p.stop(0.25f);
    EXPECT_EQ(p.status, MusicPlayer::FadingOut);
    run(0.125f);
    EXPECT_NEAR(sourceVolume(p), 0.5f, 1e-3);
    // The volume reaches 0 at 0.25 s; one more frame lets the source stop and the status return to
    // Playing.
    run(0.125f + kDt);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.status, MusicPlayer::Playing);
    EXPECT_FLOAT_EQ(sourceVolume(p), 0);
    EXPECT_LT(peak(record(0.2f)), 1e-4);
}

TEST_F(ChannelFixture, StopDuringAFadeInJumpsToTheTargetThenEasesDown) {
    MusicPlayer& p = channel();
    p.setVolume(0.6f, 0);
    p.play(menu, 0, 1);
    run(0.25f);
    // A quarter into the fade the curve is at 0.0625, so the volume is about 0.6 * 0.0625 = 0.04.
    EXPECT_LT(sourceVolume(p), 0.1f);
    p.stop(1);
    h.step(1, kDt);
    // The fade-out starts from the target of 0.6, not from the 0.04 reached so far. One frame into
    // a fade of 1 s it has hardly moved.
    EXPECT_GT(sourceVolume(p), 0.59f);
}

TEST_F(ChannelFixture, SetVolumeAtOnceOnlyWhenNoFadeRuns) {
    struct Case {
        float in, stored;
    };
    // The stored volume is held between 0 and 1, and with no fade running a duration of 0 passes
    // it to the source at once.
    for (Case c : {Case{0.9f, 0.9f}, Case{1.5f, 1}, Case{-1, 0}}) {
        MusicPlayer& p = channel();
        p.setVolume(c.in, 0);
        EXPECT_FLOAT_EQ(p.volume, c.stored);
        EXPECT_FLOAT_EQ(sourceVolume(p), c.stored);
    }
    MusicPlayer& p = channel();
    // The last case left the target at 0, so this fade begins towards 0. The 0.5 set while it runs
    // leaves the source alone for now but is where the fade must end.
    p.play(menu, 0, 0.25f);
    h.step(1, kDt);
    float during = sourceVolume(p);
    p.setVolume(0.5f, 0);
    EXPECT_FLOAT_EQ(sourceVolume(p), during);
    run(0.3f);
    EXPECT_FLOAT_EQ(sourceVolume(p), 0.5f);
    // A negative duration changes only the target.
    p.setVolume(0.2f, -1);
    EXPECT_FLOAT_EQ(p.volume, 0.2f);
    EXPECT_FLOAT_EQ(sourceVolume(p), 0.5f);
}

TEST_F(ChannelFixture, ASmoothedChangePassesTheMiddleAtHalfTime) {
    // Up and down between 0.5 and 0.9 both pass 0.7 at half time, so one expected value serves
    // both directions.
    for (auto [from, to] : {std::pair{0.5f, 0.9f}, std::pair{0.9f, 0.5f}}) {
        MusicPlayer& p = channel();
        p.setVolume(from, 0);
        p.setVolume(to, 1);
        EXPECT_TRUE(p.smoothVolume);
        EXPECT_FLOAT_EQ(p.smoothVolumeBeginValue, from);
        run(0.5f);
        EXPECT_NEAR(sourceVolume(p), 0.7f, 1e-3);
        run(0.5f + kDt);
        EXPECT_FLOAT_EQ(sourceVolume(p), to);
        EXPECT_FALSE(p.smoothVolume);
    }
    // A fade takes over from a running smoothing.
    MusicPlayer& p = channel();
    // The smoothing towards 0.4 has barely begun when play cancels it; 0.4 stays the target, and
    // the fade-in ends there.
    p.setVolume(0.4f, 1);
    p.play(menu, 0, 0.25f);
    h.step(1, kDt);
    EXPECT_FALSE(p.smoothVolume);
    run(0.3f);
    EXPECT_FLOAT_EQ(sourceVolume(p), 0.4f);
}

TEST_F(ChannelFixture, SetPitchScalesTheHeardFrequency) {
    MusicPlayer& p = channel();
    p.play(menu, 0, 0);
    for (float f : {1.35f, 0.5f, 1.0f}) {
        p.setPitch(f);
        auto heard = record(0.3f);
        // The heard frequency scales with the pitch, so 1.35 gives 594 Hz and 0.5 gives 220 Hz.
        // The tolerance is half a percent of the expected value.
        EXPECT_NEAR(frequency(window(heard, 0.02, 0.3)), 440 * f, 440 * f * 0.005) << f;
    }
}

TEST_F(ChannelFixture, AMissingClipIsAWarningOnceAndChangesNothing) {
    MusicPlayer& p = channel();
    p.play(menu, 0, 0);
    run(0.1f);
    std::string name = p.object().name;
    engine::log::Capture log;
    p.play("Sounds/BGM/None", 0.25f, 0.25f);
    p.playOneShot("Sounds/SFX/None", 1);
    MusicMixer::playSfx(*h.world, "Sounds/SFX/Gone", 1);
    p.play("Sounds/BGM/None", 0.25f, 0.25f);  // told once
    // Four calls give three lines, because the second request for the same missing music path is
    // not reported again.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "Could not find audio file \"Sounds/BGM/None\" in Resources folder.",
                               "Could not find audio file \"Sounds/SFX/None\" in Resources folder.",
                               "Could not find audio file \"Sounds/SFX/Gone\" in Resources folder.",
                           }));
    EXPECT_EQ(p.object().name, name);
    EXPECT_EQ(p.status, MusicPlayer::Playing);
    EXPECT_EQ(p.source()->clip(), menu);
    EXPECT_EQ(audio().oneShotsPlaying(), 0);
    // A found path plays like the clip itself.
    p.play("Sounds/BGM/Other", 0, 0);
    // The channel still sounds, so even with fades of 0 the clip waits in nextclip for the next
    // frame. Being equal to other shows that the path led to the clip already loaded.
    EXPECT_EQ(p.nextclip, other);
}

TEST_F(ChannelFixture, OneShotsPlayOverTheChannelWhateverItsFades) {
    MusicPlayer& p = channel();
    p.play(menu, 0, 0.2f);
    // At the start of the fade-in the channel is silent; its one-shot is not.
    p.playOneShot(other, 1);
    MusicMixer::playSfx(*h.world, third, 1);
    run(0.2f);
    auto heard = record(0.2f);
    auto both = window(heard, 0.0, 0.2);
    // The fade-in is over by now, so the one-shot at volume 1 and the channel at volume 1 must be
    // equally loud.
    EXPECT_NEAR(toneLevel(both, 660), toneLevel(both, 440), 0.02);
    EXPECT_GT(toneLevel(both, 880), 0.2);
    p.stop(0);
    auto later = record(0.3f);
    auto after = window(later, 0.05, 0.3);
    EXPECT_LT(toneLevel(after, 440), 0.01);
    // The one-shot lasts 1 s and this recording ends 0.7 s after it began, so it must still be
    // heard although its channel was stopped.
    EXPECT_GT(toneLevel(after, 660), 0.2);
}

TEST_F(ChannelFixture, PauseHoldsAndUnpauseResumes) {
    MusicPlayer& p = channel();
    p.play(menu, 0, 0);
    run(0.25f);
    p.pause();
    EXPECT_FALSE(p.isPlaying());
    // The position is noted while paused and compared after unpause, to show that playback goes on
    // from there instead of starting over.
    float at = p.source()->playbackTime();
    EXPECT_LT(peak(record(0.2f)), 1e-4);
    p.unpause();
    EXPECT_TRUE(p.isPlaying());
    EXPECT_FLOAT_EQ(p.source()->playbackTime(), at);
    run(0.25f);
    float later = p.source()->playbackTime();
    p.unpause();  // sounding: nothing happens
    EXPECT_FLOAT_EQ(p.source()->playbackTime(), later);
}

TEST_F(ChannelFixture, SetNameLoopAndMixerReachTheHostAndSource) {
    MusicPlayer& p = channel(MusicMixer::SFX_BUTTON);
    p.setName("Buttons");
    EXPECT_EQ(p.object().name, "Buttons");
    p.play(other, 0, 0);
    // setName replaces the first part of the name, and the next play adds the clip and the channel
    // to it.
    EXPECT_EQ(p.object().name, "Buttons - Other(SFX_BUTTON)");
    p.setLoop(false);
    EXPECT_FALSE(p.source()->loop());
    p.setMixer(engine::AudioGroup::Music);
    EXPECT_EQ(p.source()->group(), engine::AudioGroup::Music);
    // With looping off, the 1 s tone has run out after 1.1 s, so the channel no longer plays.
    run(1.1f);
    EXPECT_FALSE(p.isPlaying());
}

// A track still on its way (the browser's music arrives after the first frame) is no
// warning, and plays as asked once it is there; a stop meanwhile drops it.
TEST_F(ChannelFixture, ATrackOnItsWayPlaysOnceItHasArrived) {
    std::set<std::string> onTheWay{assets.root().string() + "/Sounds/BGM/Later.wav"};
    // The callback holds the set by reference, so changing the set changes its answer. It must be
    // taken out before the set goes out of scope, which the last line does.
    engine::Resources::setOnTheWay([&](const std::string& file) { return onTheWay.count(file) > 0; });
    MusicPlayer& p = channel();
    engine::log::Capture log;
    p.play("Sounds/BGM/Later", 0, 0.25f);
    run(0.5f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(assets.wav("Sounds/BGM/Later", testing_support::audio::sine(330, 1)));
    onTheWay.clear();
    run(0.1f);
    EXPECT_TRUE(p.isPlaying());
    // The fade counts from the arrival: 0.5 s have passed since play, yet 0.1 s after the file
    // came the fade of 0.25 s is still rising.
    EXPECT_EQ(p.status, MusicPlayer::FadingIn);

    onTheWay.insert(assets.root().string() + "/Sounds/BGM/Latest.wav");
    p.play("Sounds/BGM/Latest", 0, 0);
    // This stop has two things to end: the track now sounding and the request still waiting. The
    // file's arrival afterwards must not start anything.
    p.stop(0);
    run(0.1f);
    onTheWay.clear();
    ASSERT_TRUE(assets.wav("Sounds/BGM/Latest", testing_support::audio::sine(220, 1)));
    run(0.1f);
    EXPECT_FALSE(p.isPlaying());
    engine::Resources::setOnTheWay(nullptr);
}

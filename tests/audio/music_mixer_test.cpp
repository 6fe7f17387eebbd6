#include "channel_fixture.hpp"

TEST_F(ChannelFixture, ChannelIndicesAreClampedAndStable) {
    struct Case {
        std::int32_t asked, got;
    };
    for (Case c : {Case{-5, 0}, Case{0, 0}, Case{7, 7}, Case{13, 13}, Case{99, 13}}) {
        MusicPlayer* p = MusicMixer::getMusicPlayer(c.asked);
        ASSERT_TRUE(p);
        EXPECT_EQ(p, MusicMixer::getMusicPlayer(c.got)) << c.asked;
        EXPECT_EQ(p->mixerType, c.got);
        EXPECT_EQ(MusicMixer::go[c.got].get(), &p->object());
    }
}

TEST_F(ChannelFixture, ChannelsOutliveScenesAndComeBackWhenDestroyed) {
    assets.text("scenes/One.json", R"({"objects": [{"name": "Thing"}]})");
    assets.text("scenes/Two.json", R"({"objects": [{"name": "Other thing"}]})");
    ASSERT_TRUE(h.load("One"));
    MusicPlayer* p = MusicMixer::getMusicPlayer(MusicMixer::MUSIC_1);
    p->play(menu, 0, 0);
    run(0.1f);
    h.world->loadScene("Two");
    auto across = record(0.2f);
    EXPECT_EQ(h.world->sceneName(), "Two");
    EXPECT_EQ(MusicMixer::getMusicPlayer(MusicMixer::MUSIC_1), p);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_GT(testing_support::audio::rms(across), 0.1);

    engine::Ref<MusicPlayer> old(p);
    h.world->destroy(&p->object());
    h.step();
    EXPECT_TRUE(old.empty());
    MusicPlayer* fresh = MusicMixer::getMusicPlayer(MusicMixer::MUSIC_1);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->isPlaying());
    EXPECT_TRUE(fresh->object().persistent());
}

TEST_F(ChannelFixture, TheFirstQuietEffectChannelIsHandedOut) {
    struct Case {
        std::vector<std::int32_t> sounding;
        std::int32_t want;
    };
    for (const Case& c : {Case{{}, 2}, Case{{2, 3, 4}, 5}, Case{{2, 4}, 3}, Case{{0, 1, 13}, 2},
                          Case{{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2}}) {
        testing_support::Harness fresh;
        for (std::int32_t i : c.sounding) MusicMixer::getMusicPlayer(i)->play(menu, 0, 0);
        bool had13 = !MusicMixer::go[13].empty();
        EXPECT_EQ(MusicMixer::getMusicPlayerSfxNotPlaying(), MusicMixer::getMusicPlayer(c.want));
        EXPECT_EQ(!MusicMixer::go[13].empty(), had13);  // never searched
    }
}

TEST(MusicMixerWithoutWorld, HandsOutNothing) {
    EXPECT_EQ(MusicMixer::getMusicPlayer(0), nullptr);
    MusicMixer::playSfx("Sounds/SFX/x", 1);
    EXPECT_EQ(MusicMixer::getMusicPlayerSfxNotPlaying(), nullptr);
}

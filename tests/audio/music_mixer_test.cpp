/*
 * Checks how MusicMixer hands out channels: by index, by the first quiet effect channel, and
 * separately for each world. Channels are compared by address, because asking twice must give the
 * same player and not an equal one. The tests also follow a channel through a scene change and
 * through its own destruction.
 */
#include "channel_fixture.hpp"

TEST_F(ChannelFixture, ChannelIndicesAreClampedAndStable) {
    struct Case {
        std::int32_t asked, got;
    };
    // Indices are held to 0 to 13: -5 gives channel 0 and 99 gives 13.
    for (Case c : {Case{-5, 0}, Case{0, 0}, Case{7, 7}, Case{13, 13}, Case{99, 13}}) {
        MusicPlayer* p = MusicMixer::getMusicPlayer(*h.world, c.asked);
        ASSERT_TRUE(p);
        EXPECT_EQ(p, MusicMixer::getMusicPlayer(*h.world, c.got)) << c.asked;
        EXPECT_EQ(p->mixerType, c.got);
        EXPECT_EQ(MusicMixer::go(*h.world)[c.got].get(), &p->object());
    }
}

TEST_F(ChannelFixture, ChannelsOutliveScenesAndComeBackWhenDestroyed) {
    assets.text("scenes/One.json", R"({"objects": [{"name": "Thing"}]})");
    assets.text("scenes/Two.json", R"({"objects": [{"name": "Other thing"}]})");
    ASSERT_TRUE(h.load("One"));
    MusicPlayer* p = MusicMixer::getMusicPlayer(*h.world, MusicMixer::MUSIC_1);
    p->play(menu, 0, 0);
    run(0.1f);
    h.world->loadScene("Two");
    // Recording starts right after the load call, so silence during the change would pull the
    // level down.
    auto across = record(0.2f);
    EXPECT_EQ(h.world->sceneName(), "Two");
    EXPECT_EQ(MusicMixer::getMusicPlayer(*h.world, MusicMixer::MUSIC_1), p);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_GT(testing_support::audio::rms(across), 0.1);

    engine::Ref<MusicPlayer> old(p);
    h.world->destroy(&p->object());
    // The destruction is given a frame to take effect before the handle is expected to be empty.
    h.step();
    EXPECT_TRUE(old.empty());
    MusicPlayer* fresh = MusicMixer::getMusicPlayer(*h.world, MusicMixer::MUSIC_1);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->isPlaying());
    EXPECT_TRUE(fresh->object().persistent());
}

TEST_F(ChannelFixture, TheFirstQuietEffectChannelIsHandedOut) {
    struct Case {
        std::vector<std::int32_t> sounding;
        std::int32_t want;
    };
    // The search covers channels 2 to 12. With 2 and 4 sounding it gives 3; sounding channels
    // outside the range (0, 1, 13) do not matter; with all eleven busy it falls back to 2.
    for (const Case& c : {Case{{}, 2}, Case{{2, 3, 4}, 5}, Case{{2, 4}, 3}, Case{{0, 1, 13}, 2},
                          Case{{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2}}) {
        // A world of its own for each case, so channels left sounding by one do not count in the
        // next.
        testing_support::Harness fresh;
        engine::World& w = *fresh.world;
        for (std::int32_t i : c.sounding) MusicMixer::getMusicPlayer(w, i)->play(menu, 0, 0);
        // Noted before the search, which must not bring channel 13 into being.
        bool had13 = !MusicMixer::go(w)[13].empty();
        EXPECT_EQ(MusicMixer::getMusicPlayerSfxNotPlaying(w), MusicMixer::getMusicPlayer(w, c.want));
        EXPECT_EQ(!MusicMixer::go(w)[13].empty(), had13);  // never searched
    }
}

// Each world has its own channels: one world's music is not another's to fade or stop.
TEST_F(ChannelFixture, EachWorldHasItsOwnChannels) {
    MusicPlayer& mine = channel();
    mine.play(menu, 0, 0);
    testing_support::Harness other;
    MusicPlayer* theirs = MusicMixer::getMusicPlayer(*other.world, MusicMixer::MUSIC_1);
    ASSERT_NE(theirs, &mine);
    EXPECT_EQ(&theirs->world(), other.world.get());
    EXPECT_FALSE(theirs->isPlaying());
    EXPECT_EQ(&channel(), &mine) << "asking in another world makes no new channel here";
    EXPECT_TRUE(mine.isPlaying());
}

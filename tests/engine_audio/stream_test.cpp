// Long sounds stream: the first block is decoded when the clip is asked for, the rest a
// block a frame, and what is heard is exactly what the whole decoded sound would give. A
// sound a device holds is not kept again by the clip; another device has it decoded anew.
// A track nothing plays any more is freed whole, and streamed again when played again.
#include "audio_fixture.hpp"
#include "engine/audio/clip_stream.hpp"

#include <filesystem>
#include <functional>

using namespace testing_support::audio;

namespace {

// A pitched, looping play of the clip across its loop point, as mixed.
std::vector<float> playThrough(const engine::AudioClipPtr& clip, float seconds) {
    testing_support::Harness h;
    auto& audio = *h.world->subsystem<engine::Audio>();
    audio.setCapture(true);
    auto& s = h.world->create("Music").add<engine::AudioSource>();
    s.setClip(clip);
    s.setLoop(true);
    s.setPitch(1.25f);
    s.play();
    h.run(seconds);
    EXPECT_TRUE(s.isPlaying());
    return audio.captured();
}

// A looping play, first unheard for a while (`whileSilent` runs at its end), then kept.
std::vector<float> silentThenKept(const engine::AudioClipPtr& clip, float silent, float kept,
                                  const std::function<void()>& whileSilent) {
    testing_support::Harness h;
    auto& audio = *h.world->subsystem<engine::Audio>();
    audio.setCapture(false);
    auto& s = h.world->create("Speaker").add<engine::AudioSource>();
    s.setClip(clip);
    s.setLoop(true);
    s.play();
    h.run(silent);
    if (whileSilent) whileSilent();
    audio.setCapture(true);
    h.run(kept);
    EXPECT_TRUE(s.isPlaying());
    return audio.captured();
}

}  // namespace

TEST(ClipStream, LongSoundsStreamAndSoundTheSameAsDecodedWhole) {
    engine::log::setQuiet(true);
    engine::audio::clearClipCache();
    TempAssets assets;
    const float seconds = engine::audio::ClipStream::kStreamSeconds + 1;
    ASSERT_TRUE(assets.wav("Sounds/BGM/long", sine(220, seconds)));
    ASSERT_TRUE(assets.wav("Sounds/SFX/short", sine(220, 1)));

    auto streamed = engine::audio::loadClip("Sounds/BGM/long");
    ASSERT_TRUE(streamed && streamed->stream);
    EXPECT_TRUE(streamed->samples.empty());
    EXPECT_EQ(streamed->stream->blocks().size(), 1u) << "only the first block before the first frame";
    EXPECT_EQ(streamed->frames(), static_cast<long>(seconds * kRate));
    auto whole = engine::audio::decodeFile((assets.root() / "Sounds/BGM/long.wav").string());
    ASSERT_TRUE(whole && !whole->stream);
    EXPECT_FALSE(engine::audio::loadClip("Sounds/SFX/short")->stream) << "short sounds decode whole";

    // Past the loop point (9 s at 1.25x wraps at 7.2 s).
    const auto heard = playThrough(whole, 8);
    EXPECT_EQ(playThrough(streamed, 8), heard);
    EXPECT_TRUE(streamed->stream->done());
    // Its blocks were handed to that device; another device has them decoded again.
    EXPECT_TRUE(streamed->stream->blocks().front().empty()) << "the samples are kept once";
    EXPECT_EQ(playThrough(streamed, 8), heard);
    engine::audio::clearClipCache();
    engine::log::setQuiet(false);
}

TEST(ClipStream, ARunNobodyListensToDecodesNoMusicAheadAndPicksUpInPlaceWhenKept) {
    engine::log::setQuiet(true);
    engine::audio::clearClipCache();
    TempAssets assets;
    // Not a whole number of periods in 3 s, so a wrong place to pick up from is heard.
    ASSERT_TRUE(assets.wav("Sounds/BGM/long", sine(221.7f, engine::audio::ClipStream::kStreamSeconds + 1)));
    // Silent for 3 s (past a few blocks), then kept for 7 s (past the loop point).
    auto whole = engine::audio::decodeFile((assets.root() / "Sounds/BGM/long.wav").string());
    const auto want = silentThenKept(whole, 3, 7, nullptr);
    auto streamed = engine::audio::loadClip("Sounds/BGM/long");
    long decoded = 0;
    EXPECT_EQ(silentThenKept(streamed, 3, 7, [&] { decoded = streamed->stream->decoded(); }), want);
    EXPECT_EQ(decoded, engine::audio::ClipStream::kBlockFrames) << "only the first block while silent";
    engine::audio::clearClipCache();
    engine::log::setQuiet(false);
}

TEST(ClipStream, AShortSoundNobodyHearsIsDecodedOnlyOnceItIsKept) {
    engine::log::setQuiet(true);
    engine::audio::clearClipCache();
    TempAssets assets;
    ASSERT_TRUE(assets.wav("Sounds/SFX/short", sine(331.3f, 1)));
    auto whole = engine::audio::decodeFile((assets.root() / "Sounds/SFX/short.wav").string());
    const auto want = silentThenKept(whole, 0.7f, 1.5f, nullptr);
    testing_support::Harness unheard;  // a run nobody listens to loads the clip
    auto clip = engine::audio::loadClip("Sounds/SFX/short");
    ASSERT_TRUE(clip && !clip->stream);
    EXPECT_TRUE(clip->samples.empty()) << "its length is the header's; nothing decoded yet";
    EXPECT_EQ(clip->frames(), kRate);
    bool stillUndecoded = false;
    EXPECT_EQ(silentThenKept(clip, 0.7f, 1.5f, [&] { stillUndecoded = clip->samples.empty(); }), want);
    EXPECT_TRUE(stillUndecoded) << "playing unheard needs no samples";
    engine::audio::clearClipCache();
    engine::log::setQuiet(false);
}

TEST(ClipStream, EveryShippedSoundsHeaderTellsItsDecodedLength) {
    // What a run nobody listens to trusts for its playheads (a stream's too, until its end).
    engine::audio::clearClipCache();
    testing_support::Harness unheard;
    const std::filesystem::path root = BREWMIRE_ASSET_DIR;
    std::size_t files = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(root / "Sounds")) {
        if (entry.path().extension() != ".ogg") continue;
        SCOPED_TRACE(entry.path().string());
        ++files;
        auto whole = engine::audio::decodeFile(entry.path().string());
        ASSERT_TRUE(whole);
        auto told = engine::audio::loadClip(entry.path().lexically_relative(root).replace_extension().string());
        ASSERT_TRUE(told);
        EXPECT_TRUE(told->stream || told->samples.empty()) << "known by its length only";
        EXPECT_EQ(told->frames(), whole->frames());
    }
    EXPECT_GE(files, 20u);
    engine::audio::clearClipCache();
}

TEST(ClipStream, ShortSoundsAreKeptOnceByTheDeviceAndDecodedAgainForAnother) {
    engine::log::setQuiet(true);
    engine::audio::clearClipCache();
    TempAssets assets;
    ASSERT_TRUE(assets.wav("Sounds/SFX/short", sine(330, 1)));
    auto clip = engine::audio::loadClip("Sounds/SFX/short");
    ASSERT_TRUE(clip && !clip->stream);
    const auto first = playThrough(clip, 2);
    EXPECT_TRUE(clip->samples.empty()) << "the device holds them now";
    EXPECT_EQ(clip->frames(), kRate);
    EXPECT_EQ(playThrough(clip, 2), first);
    engine::audio::clearClipCache();
    engine::log::setQuiet(false);
}

TEST(ClipStream, ATrackNothingPlaysIsFreedAndStreamedAgainFromItsFile) {
    engine::log::setQuiet(true);
    engine::audio::clearClipCache();
    TempAssets assets;
    ASSERT_TRUE(assets.wav("Sounds/BGM/long", sine(220, engine::audio::ClipStream::kStreamSeconds + 1)));
    testing_support::Harness h;
    auto& audio = *h.world->subsystem<engine::Audio>();
    audio.setCapture(true);
    auto& s = h.world->create("Music").add<engine::AudioSource>();
    s.setLoop(true);
    auto playFor = [&](float seconds) {
        s.setClip(engine::audio::loadClip("Sounds/BGM/long"));
        s.play();
        audio.clearCaptured();
        h.run(seconds);
        return audio.captured();
    };

    // Ten seconds: every block decoded and on the device, and past the loop point.
    const auto first = playFor(10);
    std::weak_ptr<const engine::AudioClip> held = s.clip();
    ASSERT_TRUE(held.lock()->stream->done());
    s.stop();
    EXPECT_FALSE(held.expired()) << "a stopped source may play its clip again";
    s.setClip(nullptr);
    EXPECT_TRUE(held.expired()) << "nothing plays it: its buffers and the clip are gone";

    auto again = engine::audio::loadClip("Sounds/BGM/long");
    EXPECT_EQ(again->stream->blocks().size(), 1u) << "streamed again from its file";
    again.reset();
    EXPECT_EQ(playFor(10), first);
    engine::audio::clearClipCache();
    engine::log::setQuiet(false);
}

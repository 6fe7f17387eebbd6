/*
 * Checks how sound files become clips, first through the loader alone and then through a scene.
 * Each test builds a temporary asset folder and empties the clip cache first, because results are
 * kept by resource path and would carry over between tests. Missing or damaged files must give a
 * null clip and leave the caller running.
 */
#include "audio_fixture.hpp"

using namespace testing_support::audio;

TEST(AudioClips, WavAndOggLoadByResourcePathOnce) {
    TempAssets assets;
    engine::audio::clearClipCache();
    ASSERT_TRUE(assets.wav("Sounds/SFX/beep", sine(440, 0.5f)));
    ASSERT_TRUE(writeSound(assets.root() / "Sounds/BGM/tune.ogg", sine(330, 1.0f),
                           SF_FORMAT_OGG | SF_FORMAT_VORBIS));

    // The path has no extension; the loader finds the .wav here and the .ogg below by itself.
    auto beep = engine::audio::loadClip("Sounds/SFX/beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->name, "beep");
    EXPECT_EQ(beep->channels, 1);
    EXPECT_EQ(beep->frames(), kRate / 2);
    // Compares pointers, not contents: the second load must hand back the very same clip.
    EXPECT_EQ(engine::audio::loadClip("Sounds/SFX/beep"), beep);

    auto tune = engine::audio::loadClip("Sounds/BGM/tune");
    ASSERT_TRUE(tune);
    EXPECT_NEAR(tune->length(), 1.0f, 0.01f);
    // Vorbis is lossy, but the tone is the tone.
    std::vector<float> pcm(tune->pcm().begin(), tune->pcm().end());
    EXPECT_NEAR(frequency(window(pcm, 0.1, 0.9)), 330, 1);

    // A name without a file gives null, and so does a path that climbs out of the asset folder.
    EXPECT_FALSE(engine::audio::loadClip("Sounds/SFX/none"));
    EXPECT_FALSE(engine::audio::loadClip("../outside"));
}

TEST(AudioClips, ADamagedFileIsReportedOnceAndStaysSilent) {
    TempAssets assets;
    engine::audio::clearClipCache();
    assets.text("Sounds/SFX/broken.wav", "RIFF....WAVEfmt definitely not audio");
    engine::log::setQuiet(true);
    engine::log::Capture log;
    EXPECT_FALSE(engine::audio::loadClip("Sounds/SFX/broken"));
    // The failure is remembered as well: the second call returns null again without adding a log
    // line.
    EXPECT_FALSE(engine::audio::loadClip("Sounds/SFX/broken"));
    engine::log::setQuiet(false);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("Cannot decode audio file"), std::string::npos);
}

TEST(AudioClips, ASceneCanCarryAPlayingSource) {
    TempAssets assets;
    engine::audio::clearClipCache();
    assets.wav("Sounds/SFX/hum", sine(220, 1));
    assets.text("scenes/Hum.json", R"({"objects": [{"name": "Hum", "components": [
        {"type": "AudioSource", "clip": "Sounds/SFX/hum", "volume": 0.5, "loop": true,
         "group": "Music", "playOnAwake": true}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "Sounds/SFX/absent"}]}]})");
    testing_support::Harness h;
    ASSERT_TRUE(h.load("Hum"));
    auto* s = h.world->find("Hum")->get<engine::AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->loop());
    EXPECT_EQ(s->group(), engine::AudioGroup::Music);
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    // A missing clip does not fail the scene load. The warning names the scene file and the field,
    // and the source is still created, with a null clip.
    EXPECT_TRUE(h.logged(
        "scenes/Hum.json: field \"AudioSource.clip\": no audio file \"Sounds/SFX/absent\""))
        << ::testing::PrintToString(h.log.texts());
    EXPECT_FALSE(h.world->find("Quiet")->get<engine::AudioSource>()->clip());
}

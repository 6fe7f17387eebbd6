/*
 * Plays sounds by database and name, and measures what the mix holds. The fixture writes two tones
 * and a JSON database with good and faulty entries; hear() plays one entry and records it, so
 * tests can compare tone levels and frequencies. Other tests read the log for misses, or delete
 * sound files after a prefetch to show that a play no longer needs them. Databases and clips are
 * kept between plays, so the fixtures clear both before each test.
 */
#include "audio_fixture.hpp"

#include "engine/scene/resources.hpp"

#include <filesystem>
#include <set>

using namespace testing_support::audio;

class SoundDatabaseTest : public AudioFixture {
  protected:
    // The base class and the assets member are built before this body runs, so the world already
    // exists when the files are written. They are read only when a test plays or prefetches them.
    SoundDatabaseTest() {
        engine::audio::clearClipCache();
        // Shorter than one hearing, so each sound is heard alone.
        assets.wav("Sounds/SFX/low", sine(300, 0.3f, 0.8f));
        assets.wav("Sounds/SFX/high", sine(600, 0.3f, 0.8f));
        // A pitch is a range to draw from, so [2, 2] always doubles. The last three entries fail
        // in different ways: a clip with no file, "clips" of the wrong type, and no "clips" at
        // all.
        assets.text("Sounds/SFX.json", R"({
            "Plain": {"clips": ["Sounds/SFX/low"]},
            "Soft": {"clips": ["Sounds/SFX/low"], "volume": 0.25},
            "Up": {"clips": ["Sounds/SFX/low"], "pitch": [2, 2]},
            "Either": {"clips": ["Sounds/SFX/low", "Sounds/SFX/high"]},
            "Wobbly": {"clips": ["Sounds/SFX/low"], "pitch": [0.9, 1.1]},
            "Lost": {"clips": ["Sounds/SFX/gone"]},
            "Bad": {"clips": 7},
            "Worse": {"volume": 0.5}
        })");
    }
    // Plays one sound alone and returns what was heard.
    std::vector<float> hear(std::string_view name, float scale = 1) {
        // The recording of 0.4 s outlasts the 0.3 s clips, even at pitch 0.9 (0.33 s), so nothing
        // runs on into the next hearing.
        audio().clearCaptured();
        EXPECT_TRUE(engine::Sounds::play(*h.world, "SFX", name, scale));
        return record(0.4f);
    }

    TempAssets assets;
};

TEST_F(SoundDatabaseTest, VolumeScaleAndPitchComeFromTheEntry) {
    // The other levels are measured against this one, so the game's own master level cancels out.
    double plain = toneLevel(window(hear("Plain"), 0.05, 0.25), 300);
    ASSERT_GT(plain, 0.2);
    EXPECT_NEAR(toneLevel(window(hear("Soft"), 0.05, 0.25), 300), plain * 0.25, 0.01);
    EXPECT_NEAR(toneLevel(window(hear("Plain", 0.5f), 0.05, 0.25), 300), plain * 0.5, 0.01);
    // Pitch 2 turns the 300 Hz tone into 600 Hz.
    EXPECT_NEAR(frequency(window(hear("Up"), 0.05, 0.2)), 600, 2);
}

TEST_F(SoundDatabaseTest, ClipsAndPitchesVaryWithinTheEntry) {
    int low = 0, high = 0;
    double minHz = 1e9, maxHz = 0;
    for (int i = 0; i < 12; ++i) {
        auto either = hear("Either");
        auto w = window(either, 0.05, 0.25);
        (toneLevel(w, 300) > toneLevel(w, 600) ? low : high)++;
        double hz = frequency(window(hear("Wobbly"), 0.05, 0.25));
        minHz = std::min(minHz, hz), maxHz = std::max(maxHz, hz);
    }
    EXPECT_GT(low, 0);
    EXPECT_GT(high, 0);
    // Pitches from 0.9 to 1.1 put the 300 Hz tone between 270 and 330 Hz, with 1 Hz allowed for
    // measuring. The last check makes sure the pitch really varies.
    EXPECT_GE(minHz, 270 - 1);
    EXPECT_LE(maxHz, 330 + 1);
    EXPECT_GT(maxHz - minHz, 5);
}

TEST_F(SoundDatabaseTest, MissesAreToldOnceAndStaySilent) {
    engine::log::Capture log;
    // The second round must add no log lines. The first play reads the whole database, so the
    // complaints about "Bad" and "Worse" come before the one about "Nobody". "Bad" is told twice
    // for two reasons: left out on reading, then unknown when played.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(engine::Sounds::play(*h.world, "SFX", "Nobody"));
        EXPECT_FALSE(engine::Sounds::play(*h.world, "SFX", "Lost"));
        EXPECT_FALSE(engine::Sounds::play(*h.world, "Nowhere", "Plain"));
        EXPECT_FALSE(engine::Sounds::play(*h.world, "SFX", "Bad"));
    }
    EXPECT_EQ(
        log.texts(),
        (std::vector<std::string>{
            "Sound database \"SFX\": sound \"Bad\" is left out: \"clips\" is not a list",
            "Sound database \"SFX\": sound \"Worse\" is left out: no \"clips\"",
            "Sound database \"SFX\" has no sound \"Nobody\"",
            "Sound \"Lost\" of database \"SFX\": no audio file \"Sounds/SFX/gone\"",
            "Sound database \"Nowhere\" not found (Sounds/Nowhere.json); its sounds stay silent",
            "Sound database \"SFX\" has no sound \"Bad\"",
        }));
    EXPECT_LT(peak(record(0.2f)), 1e-4);
    // The good entries of the same file still play.
    EXPECT_TRUE(engine::Sounds::play(*h.world, "SFX", "Plain"));
}

TEST_F(SoundDatabaseTest, AMalformedFileIsSilence) {
    assets.text("Sounds/Broken.json", "{ not json");
    assets.text("Sounds/List.json", "[1, 2]");
    engine::log::Capture log;
    EXPECT_FALSE(engine::Sounds::play(*h.world, "Broken", "Plain"));
    EXPECT_FALSE(engine::Sounds::play(*h.world, "List", "Plain"));
    // One line per file, whether the JSON does not parse or parses to something other than an
    // object.
    EXPECT_EQ(log.lines().size(), 2u) << ::testing::PrintToString(log.texts());
}

TEST(SoundsWithoutAudio, PlayIsANoOp) {
    engine::World world;  // no audio service in it
    EXPECT_FALSE(engine::Sounds::play(world, "SFX", "Plain"));
}

// The browser's sounds arrive after the first frame: one prefetched while on its way is
// decoded once it has arrived, ahead of its first play all the same.
TEST_F(SoundDatabaseTest, APrefetchedSoundOnItsWayIsDecodedOnceItArrives) {
    assets.text("Sounds/Later.json", R"({ "Chime": {"clips": ["Sounds/SFX/later"]} })");
    // The hook looks up the exact file string, so the entry needs the full path with its
    // extension.
    std::set<std::string> onTheWay{assets.root().string() + "/Sounds/SFX/later.wav"};
    engine::Resources::setOnTheWay([&](const std::string& file) { return onTheWay.count(file) > 0; });
    engine::Sounds::prefetch("Later");
    // The file is still absent during these frames; the prefetch has to keep waiting instead of
    // taking the clip as missing.
    h.run(0.2f);
    ASSERT_TRUE(assets.wav("Sounds/SFX/later", sine(450, 0.3f, 0.8f)));
    onTheWay.clear();
    h.run(0.2f);
    // The hook holds a reference to the local set, so it must be removed before the test ends.
    engine::Resources::setOnTheWay(nullptr);
    // With the file gone, the play below can succeed only from a clip that is already decoded.
    std::filesystem::remove(assets.root() / "Sounds/SFX/later.wav");
    audio().clearCaptured();
    EXPECT_TRUE(engine::Sounds::play(*h.world, "Later", "Chime"));
    EXPECT_GT(toneLevel(window(record(0.4f), 0.05, 0.25), 450), 0.2) << "decoded ahead, not at its first play";
}

TEST_F(SoundDatabaseTest, PrefetchedSoundsAreDecodedAheadAndPlayWithoutTheirFiles) {
    engine::Sounds::prefetch("SFX");
    h.run(0.2f);  // a clip a frame
    // Gone from disk: a play neither decodes nor looks the file up any more.
    std::filesystem::remove(assets.root() / "Sounds/SFX/low.wav");
    std::filesystem::remove(assets.root() / "Sounds/SFX/high.wav");
    EXPECT_GT(toneLevel(window(hear("Plain"), 0.05, 0.25), 300), 0.2);
    EXPECT_GT(toneLevel(window(hear("Up"), 0.05, 0.2), 600), 0.2);
}

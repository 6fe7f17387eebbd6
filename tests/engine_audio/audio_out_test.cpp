/*
 * Runs the whole app headless with a recording path, then reads the WAV file back and measures its
 * length, channels, pitch and loudness. The fixture writes a looping hum and a scene that plays it
 * into a temporary asset folder; run() plays that scene, and readWav() turns the result into
 * numbers to check. The clipping test adds a louder scene and starts the app itself. The last test
 * gives a path that cannot be opened and looks at the exit code and the log instead.
 */
#include "audio_fixture.hpp"
#include "engine/app/app.hpp"

using namespace testing_support::audio;

namespace {

struct Recording {
    long frames = 0;
    int channels = 0;
    std::vector<float> left;
};

// A file that does not open gives zero frames and channels, so the checks on those fail. The read
// counts frames, not samples, which is why the buffer holds frames times channels; left is filled
// for stereo files only.
Recording readWav(const std::filesystem::path& file) {
    Recording r;
    SF_INFO info{};
    SNDFILE* f = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!f) return r;
    r.frames = info.frames;
    r.channels = info.channels;
    std::vector<float> all(static_cast<std::size_t>(info.frames) * info.channels);
    sf_readf_float(f, all.data(), info.frames);
    sf_close(f);
    if (info.channels == 2) r.left = left(all);
    return r;
}

}  // namespace

class AudioOutTest : public ::testing::Test {
  protected:
    // Clips are cached by resource path across tests, so the cache is emptied before a new file is
    // written. Quiet logging is also process-wide, hence the destructor that switches it back.
    AudioOutTest() {
        engine::log::setQuiet(true);
        engine::audio::clearClipCache();
        assets.wav("Sounds/BGM/hum", sine(440, 0.25f));
        assets.text("scenes/Hum.json", R"({"objects": [{"name": "Hum", "components": [
            {"type": "AudioSource", "clip": "Sounds/BGM/hum", "loop": true, "playOnAwake": true}]}]})");
    }
    ~AudioOutTest() override { engine::log::setQuiet(false); }

    int run(const std::string& out, double seconds, float dt) {
        engine::Options o;
        o.headless = true;
        o.audioOut = out;
        o.seconds = seconds;
        o.fixedDt = dt;
        o.scene = "Hum";
        o.seed = 1;
        return engine::App(o).run();
    }

    TempAssets assets;
};

TEST_F(AudioOutTest, AHeadlessRunOfNSecondsRecordsNSeconds) {
    // Three seconds are 180 steps at 1/60 but only 72 at 1/24; both must record 3 * kRate frames,
    // give or take one.
    for (float dt : {1.0f / 60, 1.0f / 24}) {
        SCOPED_TRACE(dt);
        auto file = assets.root() / "run.wav";
        ASSERT_EQ(run(file.string(), 3, dt), 0);
        Recording r = readWav(file);
        EXPECT_EQ(r.channels, 2);
        EXPECT_NEAR(r.frames, 3 * kRate, 1);
        // The looping hum is heard from start to end.
        EXPECT_NEAR(frequency(window(r.left, 0.1, 2.9)), 440, 1);
        EXPECT_GT(rms(window(r.left, 2.5, 2.99)), 0.1);
    }
}

TEST_F(AudioOutTest, ARecordingOfSoundsPlayingTogetherNeverClips) {
    // Three loud hums at once sum far past full scale before the mix's limiter.
    assets.wav("Sounds/BGM/loud", sine(330, 0.5f, 0.9f));
    // All three sources loop the same clip from the same start, so their peaks line up: 3 * 0.9 =
    // 2.7 before any level is applied.
    std::string source = R"({"type": "AudioSource", "clip": "Sounds/BGM/loud", "loop": true,
                             "playOnAwake": true})";
    assets.text("scenes/Loud.json", R"({"objects": [{"name": "A", "components": [)" + source +
                                        R"(]}, {"name": "B", "components": [)" + source +
                                        R"(]}, {"name": "C", "components": [)" + source + "]}]}");
    auto file = assets.root() / "loud.wav";
    engine::Options o;
    o.headless = true;
    o.audioOut = file.string();
    o.seconds = 1;
    o.scene = "Loud";
    ASSERT_EQ(engine::App(o).run(), 0);
    Recording r = readWav(file);
    float loudest = peak(r.left);
    // The ceiling is 1 dB under full scale, about 0.891. The lower bound of 0.8 shows that the mix
    // is held down rather than muted.
    EXPECT_LE(loudest, std::pow(10.0f, -1.0f / 20));
    EXPECT_GT(loudest, 0.8f);
    EXPECT_NEAR(frequency(window(r.left, 0.1, 0.9)), 330, 1);
}

TEST_F(AudioOutTest, AnUnwritableRecordingIsOneLineAndNoRun) {
    engine::log::Capture log;
    // The parent folders do not exist, so opening the file fails before a run can start.
    const auto file = (assets.root() / "no/such/folder/run.wav").string();
    EXPECT_EQ(run(file, 0.5, 1.0f / 60), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "cannot write --audio-out " + file + ": No such file or directory");
}

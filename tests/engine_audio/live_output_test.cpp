// The speakers play what a recording holds: both take their sound from one master chain (the
// game's levels, then the limiter), so a mix loud enough to clip is limited alike on both.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_settings.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/speakers.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "support/audio_probe.hpp"
#include "support/scoped_env.hpp"

using namespace testing_support::audio;
using engine::audio_detail::Pull;
using engine::audio_detail::Speakers;
using testing_support::ScopedEnv;

namespace {

const float kCeiling = std::pow(10.0f, engine::Audio::kCeilingDb / 20);

// Three in-phase hums at 0.9 of full scale: at the game's master level they sum to ~1.9.
void playLoudMix(engine::World& world) {
    const auto clip = sineClip(330, 1.0f, 0.9f);
    for (const char* name : {"A", "B", "C"}) {
        auto& s = world.create(name).add<engine::AudioSource>();
        s.setClip(clip);
        s.setLoop(true);
        s.play();
    }
}

engine::Audio& addAudio(engine::World& world, bool live, const std::string& recordTo = "") {
    return static_cast<engine::Audio&>(world.addSubsystem(std::make_unique<engine::Audio>(world, live, recordTo)));
}

std::vector<float> readWav(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!f) return {};
    std::vector<float> all(static_cast<std::size_t>(info.frames) * info.channels);
    sf_readf_float(f, all.data(), info.frames);
    sf_close(f);
    return all;
}

// A sound card's stand-in that the test pulls by hand, in the blocks a card asks for.
struct HandPulled : Speakers {
    explicit HandPulled(Pull p) : pull(std::move(p)) {}
    Pull pull;
};

struct PullByHand {
    HandPulled* card = nullptr;
    PullByHand() {
        engine::audio_detail::setSpeakersOpener([this](int, Pull p) {
            auto s = std::make_unique<HandPulled>(std::move(p));
            card = s.get();
            return s;
        });
    }
    ~PullByHand() { engine::audio_detail::setSpeakersOpener({}); }
    std::vector<float> play(long frames, long block = 1024) const {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        for (long at = 0; at < frames; at += block) card->pull(out.data() + 2 * at, std::min(block, frames - at));
        return out;
    }
};

class LiveOutput : public ::testing::Test {
  protected:
    engine::TestDataFolder files;
};

}  // namespace

TEST_F(LiveOutput, ALoudMixIsLimitedOnTheSpeakersAsInTheRecording) {
    const auto wav = files.path() / "mix.wav";
    {
        engine::World world;
        addAudio(world, false, wav.string());
        playLoudMix(world);
        for (int i = 0; i < 60; ++i) world.step(1.0f / 60);
    }
    const std::vector<float> recorded = readWav(wav);
    ASSERT_EQ(recorded.size(), 2u * kRate);

    PullByHand speakers;
    engine::World world;
    ASSERT_EQ(addAudio(world, true).output(), engine::Audio::Output::Speakers);
    ASSERT_NE(speakers.card, nullptr);
    playLoudMix(world);
    const std::vector<float> heard = speakers.play(kRate);

    EXPECT_LE(peak(heard), kCeiling);
    EXPECT_GT(peak(heard), 0.95f * kCeiling) << "limited, not muted";
    // Sample for sample the same sound; the recording differs only by its 16-bit rounding.
    double worst = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) worst = std::max<double>(worst, std::fabs(heard[i] - recorded[i]));
    EXPECT_LT(worst, 1e-4);
}

TEST_F(LiveOutput, TheSystemsOutputPlaysThroughTheLimiter) {
    // SDL's disk output is a sound card that writes what it is given into a file, in real time.
    const auto raw = files.path() / "speakers.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", raw.c_str());
    {
        engine::World world;
        ASSERT_EQ(addAudio(world, true).output(), engine::Audio::Output::Speakers);
        playLoudMix(world);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> played(bytes.size() / sizeof(float));
    std::memcpy(played.data(), bytes.data(), played.size() * sizeof(float));
    ASSERT_GT(played.size(), 2u * kRate / 10) << "a tenth of a second at least";
    EXPECT_LE(peak(played), kCeiling);
    EXPECT_GT(peak(played), 0.95f * kCeiling);
}

TEST(AudioDevice, NoSoundDeviceMeansOneLineAndTheSameGame) {
    // An output SDL does not have: the system's output cannot open, as on a machine without one.
    ScopedEnv driver("SDL_AUDIODRIVER", "none-here");
    engine::log::setQuiet(true);
    engine::log::Capture log;
    engine::World world;
    auto& audio = addAudio(world, true);
    engine::log::setQuiet(false);
    EXPECT_NE(audio.output(), engine::Audio::Output::Speakers);
    EXPECT_TRUE(log.contains("No sound device found; the game plays on without sound"));
    // Silent, but sources still play and end as they would on speakers.
    auto& s = world.create("Speaker").add<engine::AudioSource>();
    s.setClip(sineClip(440, 0.2f));
    s.play();
    for (int i = 0; i < 6; ++i) world.step(1.0f / 60);
    EXPECT_TRUE(s.isPlaying());
    for (int i = 0; i < 12; ++i) world.step(1.0f / 60);
    EXPECT_FALSE(s.isPlaying());
}

// The committed effect clips and music loops: present, audible, never clipped, the right shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sound_files.hpp"

namespace {

using content::Clip;

// Slightly under 1.0 so that full scale in 16-bit audio still counts: 32767 / 32768 is 0.99997,
// which an exact test against 1.0 would miss.
constexpr float kClipped = 0.999f;

// The absolute value makes a negative swing count as much as a positive one: samples of 0.2 and
// -0.6 give 0.6. An empty clip gives 0.
float peak(const Clip& c) {
    float p = 0.0f;
    for (float v : c.samples) p = std::max(p, std::abs(v));
    return p;
}

// Level of frames [from, to) over all channels.
double rms(const Clip& c, std::size_t from, std::size_t to) {
    double e = 0.0;
    for (std::size_t f = from; f < to; ++f)
        for (int ch = 0; ch < c.channels; ++ch) e += c.at(f, ch) * c.at(f, ch);
    // The divisor counts samples, not frames: one second of stereo at 44100 divides by 88200. The
    // floor of 1 makes an empty range give 0 instead of 0 / 0.
    return std::sqrt(e / std::max<std::size_t>(1, (to - from) * c.channels));
}

std::size_t clippedSamples(const Clip& c) {
    return std::count_if(c.samples.begin(), c.samples.end(),
                         [](float v) { return std::abs(v) >= kClipped; });
}

std::vector<std::string> allClipPaths() {
    std::vector<std::string> out;
    for (const char* database : {"SFX", "Example Alerts"}) {
        nlohmann::json db = content::loadDatabase(database);
        // A missing file arrives here as null and a malformed one as a discarded value. Both are
        // skipped, so a broken database adds no paths.
        if (!db.is_object()) continue;
        for (const auto& [name, entry] : db.items())
            for (const auto& clip : entry.value("clips", nlohmann::json::array()))
                out.push_back(clip.get<std::string>());
    }
    return out;
}

TEST(SoundClips, EveryEffectIsAShortAudibleUnclippedMonoClip) {
    std::vector<std::string> paths = allClipPaths();
    // If no database could be read, the loop below would run zero times and the test would pass
    // without having looked at a clip.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto file = content::clipFile(path);
        ASSERT_TRUE(file) << "no .ogg or .wav under " << content::assetDir();
        auto clip = content::loadClip(*file);
        ASSERT_TRUE(clip) << "cannot decode " << *file;
        EXPECT_EQ(clip->rate, 44100);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_GE(clip->seconds(), 0.1);
        EXPECT_LE(clip->seconds(), 2.0);
        EXPECT_GT(peak(*clip), 0.25f) << "far too quiet";
        // The peak alone would accept a single spike in silence. One sample of 0.5 among 44100
        // zeros passes the 0.25 peak, but its RMS is about 0.0024 and fails here.
        EXPECT_GT(rms(*clip, 0, clip->frames()), 0.01);
        EXPECT_EQ(clippedSamples(*clip), 0u);
    }
}

class MusicLoop : public testing::TestWithParam<const char*> {};

TEST_P(MusicLoop, IsALongStereoTrackThatWrapsWithoutAGapOrClick) {
    auto file = content::clipFile(GetParam());
    ASSERT_TRUE(file) << GetParam();
    auto clip = content::loadClip(*file);
    ASSERT_TRUE(clip) << "cannot decode " << *file;
    EXPECT_EQ(clip->rate, 44100);
    // Fatal, because the seam check reads channels 0 and 1. With one channel, at(n - 1, 1) would
    // index one past the last sample.
    ASSERT_EQ(clip->channels, 2);
    EXPECT_GE(clip->seconds(), 30.0);
    EXPECT_EQ(clippedSamples(*clip), 0u);
    std::size_t n = clip->frames();
    std::size_t second = 44100;
    // The length check above is not fatal, so a short clip gets this far. More than 88200 frames
    // keeps the first and last second apart and stops n - second from wrapping around as an
    // unsigned value.
    ASSERT_GT(n, 2 * second);
    double whole = rms(*clip, 0, n);
    EXPECT_GT(whole, 0.03) << "nearly silent";
    // No fade at either end: the loop keeps playing through its seam.
    EXPECT_GT(rms(*clip, 0, second), 0.3 * whole);
    EXPECT_GT(rms(*clip, n - second, n), 0.3 * whole);
    // A click is a step far above the local movement; compare the seam with the 10 ms each side.
    for (int ch = 0; ch < 2; ++ch) {
        double energy = 0.0;
        // 441 frames are 10 ms at 44100. At f = 1 the steps are n-2 to n-1 and 0 to 1, so the step
        // across the seam itself stays out of the yardstick it is measured against.
        for (std::size_t f = 1; f <= 441; ++f) {
            float before = clip->at(n - f, ch) - clip->at(n - f - 1, ch);
            float after = clip->at(f, ch) - clip->at(f - 1, ch);
            energy += before * before + after * after;
        }
        // RMS of the 882 steps gathered, 441 from each side of the seam.
        double typical = std::sqrt(energy / (2 * 441));
        double seam = std::abs(clip->at(0, ch) - clip->at(n - 1, ch));
        // With a typical step of 0.01 the seam may jump by 0.0401. The small constant matters when
        // both sides are silent: typical is then 0, and a tiny rounding difference should still
        // pass.
        EXPECT_LE(seam, 4.0 * typical + 1e-4) << "channel " << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicLoop,
                         testing::Values("Sounds/BGM/BGM-Gameplay-batlake",
                                         "Sounds/BGM/BGM-MainMenu"));

}  // namespace

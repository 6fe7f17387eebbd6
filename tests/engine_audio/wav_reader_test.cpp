// The WAV reader of the browser build (the desktop decodes with libsndfile).
#include "engine/audio/wav_reader.hpp"

#include <gtest/gtest.h>

#include <cstring>

using engine::audio::readWav;

namespace {

// Appends the value low byte first, the order RIFF uses: 22050 (0x5622) goes in as 22 56 00 00.
void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
// Copies exactly four characters and no terminator, so a shorter tag must be padded by the caller,
// as "fmt " is with its space.
void tag(std::vector<unsigned char>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// The defaults make a valid file of three stereo frames that include both 16-bit extremes, so a
// test changes just the field it is about.
struct WavSpec {
    std::uint16_t format = 1, channels = 2, bits = 16;
    std::uint32_t rate = 22050;
    std::vector<std::int16_t> samples = {1, -1, 300, -300, 32767, -32768};
    bool extraChunk = false;  // an odd-sized chunk before the data, padded to a word
    bool dataFirst = false;
};

// Puts the file together in memory. The RIFF size stays 0, so these tests also need a reader that
// does not depend on it. Byte rate and frame size assume two bytes a sample whatever `bits` says:
// 22050 * 2 * 2 = 88200 by default.
std::vector<unsigned char> wav(const WavSpec& s) {
    std::vector<unsigned char> fmt, data, b;
    put16(fmt, s.format), put16(fmt, s.channels), put32(fmt, s.rate);
    put32(fmt, s.rate * s.channels * 2), put16(fmt, static_cast<std::uint16_t>(s.channels * 2));
    put16(fmt, s.bits);
    for (auto v : s.samples) put16(data, static_cast<std::uint16_t>(v));
    auto chunk = [&](const char* t, const std::vector<unsigned char>& body) {
        // The size written is the body's without its pad byte: the three-byte LIST chunk says 3
        // but takes up 4, and a reader that skips only 3 misses the next tag.
        tag(b, t), put32(b, static_cast<std::uint32_t>(body.size()));
        b.insert(b.end(), body.begin(), body.end());
        if (body.size() & 1) b.push_back(0);
    };
    tag(b, "RIFF"), put32(b, 0), tag(b, "WAVE");
    if (s.dataFirst) chunk("data", data);
    chunk("fmt ", fmt);
    if (s.extraChunk) chunk("LIST", {'a', 'b', 'c'});
    if (!s.dataFirst) chunk("data", data);
    return b;
}

}  // namespace

TEST(WavReader, ReadsSixteenBitPcmPastOtherChunks) {
    for (bool extra : {false, true}) {
        WavSpec spec;
        spec.extraChunk = extra;
        auto w = readWav(wav(spec));
        ASSERT_EQ(w.error, "") << extra;
        EXPECT_EQ(w.channels, 2);
        EXPECT_EQ(w.sampleRate, 22050);
        EXPECT_EQ(w.samples, spec.samples);
    }
}

TEST(WavReader, RefusesWhatItCannotPlayWithAReason) {
    struct Case {
        const char* what;
        WavSpec spec;
        std::string error;
    };
    const Case cases[] = {
        {"8-bit", {.bits = 8}, "only 16-bit PCM is supported"},
        {"float", {.format = 3}, "only 16-bit PCM is supported"},
        {"six channels", {.channels = 6}, "want mono or stereo"},
        {"no rate", {.rate = 0}, "no sample rate"},
        {"data first", {.dataFirst = true}, "the data comes before the format"},
        {"silent", {.samples = {}}, "it holds no sound"},
    };
    for (const auto& c : cases) EXPECT_EQ(readWav(wav(c.spec)).error, c.error) << c.what;

    const unsigned char ogg[] = {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(readWav(ogg).error, "not a WAV file");
    // A cut file keeps what it holds: the data chunk claims more than is there.
    auto cut = wav({});
    // The data chunk comes last and holds 12 bytes. Cutting 3 leaves 9, which is two whole
    // four-byte stereo frames, or 4 samples, and a stray byte that is dropped.
    cut.resize(cut.size() - 3);
    auto w = readWav(cut);
    EXPECT_EQ(w.error, "");
    EXPECT_EQ(w.samples.size(), 4u);
}

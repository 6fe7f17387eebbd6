// The replay file: what is written reads back the same, and anything else is refused with
// one line, never a crash.
#include "replay/bytes.hpp"
#include "replay/replay_file.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using replay::Replay;

// Builds one replay in memory, turns it into bytes, spoils the bytes or the fields, and checks
// what the reader gives back. sample() is the starting point for each test, built anew so that
// edits do not carry over. withHeader() and resealed() recompute the trailing checksum after an
// edit, so a refusal has to come from something other than that stale sum. The last test goes
// through real files instead of byte vectors.
Replay sample() {
    Replay r;
    // A double holds every whole number only up to 2^53, so a seed passed through one on its way
    // would come back changed.
    r.seed = 18446744073709551615ull;  // the largest seed survives the header
    r.draws = 1234;
    r.daily = "2026-12-25";
    r.assists["timers"] = 1.5;
    r.progress = {40, 12, false};
    using K = engine::InputEvent;
    // Steps rise but may repeat: two inputs share step 1 and two share step 300, so their order
    // within a step is tested too. Step 70000 does not fit in 16 bits, and it equals the end step
    // of the result below, the latest an input may be.
    r.inputs = {{1, {K::Down, {540.25f, 960.5f}}},
                {1, {K::Up, {540.25f, 960.5f}}},
                {7, {K::ActionDown, {}, engine::Action::Take}},
                {300, {K::Move, {1.0e-3f, 1919.99f}}},
                {300, {K::FocusLost}},
                {70000, {K::ActionUp, {}, engine::Action::Pause}}};
    r.result = {14, 37, "D", 70000};
    return r;
}

// The bytes with their trailing checksum made right again after an edit.
std::vector<std::uint8_t> resealed(std::vector<std::uint8_t> b) {
    // The last four bytes hold the sum and so stay out of it; they are then written lowest byte
    // first. The input must have at least four bytes, or the subtraction wraps round.
    const std::uint32_t crc = replay::crc32(std::span(b).first(b.size() - 4));
    for (int i = 0; i < 4; ++i) b[b.size() - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    return b;
}

// The sample with a piece of its header text swapped for another.
std::vector<std::uint8_t> withHeader(const std::string& from, const std::string& to) {
    const auto b = replay::Write(sample());
    // The header's length starts at byte 10, lowest byte first: 44 and 1 there mean 44 + 256 =
    // 300. The fourth length byte is not read, which is enough for headers below 16 MiB.
    const std::size_t length = b[10] | b[11] << 8 | b[12] << 16;
    std::string header(b.begin() + 14, b.begin() + 14 + static_cast<long>(length));
    const auto at = header.find(from);
    // An ASSERT cannot be used in a function that returns a value. If the text is missing, the
    // replace below throws std::out_of_range, so this message is what tells which piece was not
    // found.
    EXPECT_NE(at, std::string::npos) << from;
    header.replace(at, from.size(), to);
    std::vector<std::uint8_t> out(b.begin(), b.begin() + 10);
    // The length is written anew because a swap may change it: the deep header case makes the text
    // 14 bytes longer, and the old length would cut it short.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(header.size() >> (8 * i)));
    out.insert(out.end(), header.begin(), header.end());
    // This copies the inputs along with the old checksum, which resealed() then overwrites in
    // place.
    out.insert(out.end(), b.begin() + 14 + static_cast<long>(length), b.end());
    return resealed(out);
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const Replay r = sample();
    auto read = replay::Read(replay::Write(r));
    ASSERT_TRUE(read.replay) << read.error;
    const Replay& back = *read.replay;
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.draws, r.draws);
    EXPECT_EQ(back.daily, r.daily);
    EXPECT_EQ(back.assists, r.assists);
    EXPECT_EQ(back.progress, r.progress);
    EXPECT_EQ(back.result, r.result);
    // Stops the test on a mismatch, since the loop indexes both lists by the size of the first.
    ASSERT_EQ(back.inputs.size(), r.inputs.size());
    for (std::size_t i = 0; i < r.inputs.size(); ++i) {
        EXPECT_EQ(back.inputs[i].step, r.inputs[i].step);
        EXPECT_EQ(back.inputs[i].event.kind, r.inputs[i].event.kind);
        // Bit for bit: a press a hair off is another press.
        EXPECT_EQ(std::memcmp(&back.inputs[i].event.position, &r.inputs[i].event.position, sizeof(engine::Vec2)), 0);
        EXPECT_EQ(back.inputs[i].event.action, r.inputs[i].event.action);
    }
}

TEST(ReplayFile, EveryCutShortFileIsRefusedWithALine) {
    const auto bytes = replay::Write(sample());
    // Starts with the empty file and ends one byte short of the whole one, which is the only
    // length that may be read.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto read = replay::Read(std::span(bytes).first(n));
        EXPECT_FALSE(read.replay) << n;
        EXPECT_FALSE(read.error.empty()) << n;
        EXPECT_EQ(read.error.find('\n'), std::string::npos);
    }
}

TEST(ReplayFile, DamagedForeignNewerAndOtherFilesSayWhatTheyAre) {
    auto flipped = replay::Write(sample());
    // Not resealed, unlike the newer format below: here the stale checksum is the point.
    flipped[flipped.size() / 2] ^= 0x10;
    auto newer = replay::Write(sample());
    newer[8] = replay::kFormatVersion + 1;
    auto oversized = replay::Write(sample());
    // One byte past the limit, filled up with zeros.
    oversized.resize(replay::kMaxFileBytes + 1);
    const std::string png = "\x89PNG\r\n\x1a\n and the rest of a picture";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"a flipped bit", flipped, "damaged"},
        {"a newer format", resealed(newer), "newer format"},
        {"a picture", std::vector<std::uint8_t>(png.begin(), png.end()), "does not start as a Brewmire replay"},
        {"a huge file", oversized, "far larger"},
        {"another game version", withHeader("\"game\":\"1\"", "\"game\":\"9\""), "game version \"9\""},
        {"an edited result", withHeader("\"orders\":14", "\"orders\":99"), "checksum"},
        {"another step", withHeader("\"stepsPerSecond\":60", "\"stepsPerSecond\":30"), "steps a second"},
        {"a bad daily date", withHeader("2026-12-25", "2026-13-25"), "YYYY-MM-DD"},
        {"a deep header", withHeader("\"assists\":{", "\"assists\":{\"x\":[[[[1]]]],"), "nests too deeply"},
    };
    // The edited result must be refused with the word checksum although withHeader() resealed it,
    // so matching the trailing sum alone does not get a changed result through.
    for (const Case& c : cases) {
        auto read = replay::Read(c.bytes);
        EXPECT_FALSE(read.replay) << c.what;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST(ReplayFile, InputsOutOfTheirBoundsAreRefused) {
    // An input after the recorded end, of an unknown kind or far off the screen.
    auto late = sample();
    // One step past the sample's end of 70000.
    late.inputs.push_back({70001, {engine::InputEvent::Down, {1, 1}}});
    auto far = sample();
    far.inputs[0].event.position.x = 1e9f;
    for (const Replay& r : {late, far}) EXPECT_FALSE(replay::Read(replay::Write(r)).replay);
    auto unknown = replay::Write(sample());
    // The first input's kind byte follows the count and its one-byte step.
    const std::size_t header = unknown[10] | unknown[11] << 8;
    // With a header of 200 bytes this is byte 14 + 200 + 4 + 1 = 219. It holds only while the
    // first input's step fits in one byte, as step 1 does.
    unknown[14 + header + 4 + 1] = 0x7f;
    EXPECT_NE(replay::Read(resealed(unknown)).error.find("unknown kind"), std::string::npos);
}

TEST(ReplayFile, AFileIsReplacedWholeAndAMissingOneIsALine) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("replay-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "game.replay";
    EXPECT_EQ(replay::WriteFile(file, sample()), "");
    auto again = sample();
    again.result = {1, 2, "F", 70000};
    // The second write meets an existing file, and the read below must find the new result in it.
    EXPECT_EQ(replay::WriteFile(file, again), "");
    auto read = replay::ReadFile(file);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->result, again.result);
    // Nothing but the file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    EXPECT_FALSE(replay::ReadFile(dir / "none.replay").error.empty());
    // An empty string means success, so a missing parent folder must give a message.
    EXPECT_FALSE(replay::WriteFile(dir / "no" / "such" / "folder.replay", sample()).empty());
    std::filesystem::remove_all(dir);
}

}  // namespace

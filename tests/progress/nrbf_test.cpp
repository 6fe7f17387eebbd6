// The save file's byte layout: golden bytes, round trips, and damaged input of every kind.
#include <gtest/gtest.h>

#include <random>

#include "progress/save_fixture.hpp"
#include "progress/nrbf_reader.hpp"
#include "progress/nrbf_writer.hpp"
#include "progress/progress_format.hpp"

namespace savetest {
namespace {

using Status = nrbf::ReadResult::Status;

// Turns annotated hex text into bytes. Characters that are not hex digits are dropped, so digits
// may be grouped freely, and a single digit left over at the end is ignored.
std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    std::string digits;
    bool comment = false;
    for (char c : text) {
        // A '#' switches the comment on and a newline switches it off. Without this, letters such
        // as the "ead" in "header" would be read as digits.
        if (c == '#' || c == '\n') comment = c == '#';
        if (!comment && std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

// A default record written at 2024-05-17 09:30:15.1234567 local time.
const char* const GOLDEN_HEX = R"(
    00 01000000 ffffffff 01000000 00000000          # header: root 1, header -1, version 1.0
    0c 02000000 3f                                  # library 2, name of 63 bytes:
       4272 6577 6d69 7265 2c20 5665 7273 696f 6e3d 312e 302e 302e 302c 2043 756c 7475
       7265 3d6e 6575 7472 616c 2c20 5075 626c 6963 4b65 7954 6f6b 656e 3d6e 756c 6c
    05 01000000 0e 506c6179657250726f6772657373     # class, object 1, "PlayerProgress"
       05000000                                     # five members:
       0a 6d6167696353746f6e65                      # "magicStone"
       0c 686967686573744f72646572                  # "highestOrder"
       0c 736176654461746554696d65                  # "saveDateTime"
       17 73686f775475746f7269616c4174466972737454696d65   # "showTutorialAtFirstTime"
       07 76657273696f6e                            # "version"
       00 00 00 00 00                               # all primitive
       09 09 0d 01 08                               # Int64 Int64 DateTime Boolean Int32
       02000000                                     # library 2
    0000000000000000                                # magicStone 0
    0000000000000000                                # highestOrder 0
    070466f55376dc88                                # ticks 638515350151234567, kind 2 (top bits 10)
    01                                              # showTutorialAtFirstTime true
    10270000                                        # version 10000
    0b                                              # message end
)";

// Only the time is set, because the other members' defaults are what the golden bytes hold.
ProgressFields defaultsAtFixedTime() {
    ProgressFields f;
    f.saveDateTime = {FIXED_LOCAL_TICKS, DateTime::Kind::Local};
    return f;
}

// The stored file and the annotated text must agree first, then the encoder must produce the same
// bytes, and the decoder must read them back. A change of layout therefore cannot pass by altering
// writer and reader together.
TEST(SaveFormat, DefaultRecordMatchesGoldenBytes) {
    const auto golden = readBytes(std::string(BREWMIRE_TEST_DATA) + "/save/default_record.sav");
    ASSERT_EQ(golden.size(), 223u);
    EXPECT_EQ(hex(GOLDEN_HEX), golden);
    EXPECT_EQ(progressFormat::encode(defaultsAtFixedTime()), golden);

    const auto decoded = progressFormat::decode(golden);
    ASSERT_EQ(decoded.status, Status::Object) << decoded.error;
    EXPECT_EQ(decoded.fields, defaultsAtFixedTime());
}

TEST(SaveFormat, RoundTripKeepsEveryValue) {
    // Takes the integers to both ends of their ranges and the date to tick 0 and the last tick.
    // The records use the kinds Local, Unspecified, LocalAmbiguousDst and Utc, so both top bits of
    // the date are exercised.
    const ProgressFields cases[] = {
        defaultsAtFixedTime(),
        {INT64_MIN, INT64_MAX, {0, DateTime::Kind::Unspecified}, false, INT32_MIN},
        {-1, 1, {DateTime::MAX_TICKS, DateTime::Kind::LocalAmbiguousDst}, true, INT32_MAX},
        {123456789012, 42, {FIXED_LOCAL_TICKS, DateTime::Kind::Utc}, false, 9000},
    };
    for (const auto& f : cases) {
        const auto decoded = progressFormat::decode(progressFormat::encode(f));
        ASSERT_EQ(decoded.status, Status::Object) << decoded.error;
        EXPECT_EQ(decoded.fields, f);
    }
}

// Files written under another module name, with a name long enough for a two-byte length.
TEST(SaveFormat, ReadsAnyLibraryName) {
    auto object = nrbf::read(hex(GOLDEN_HEX)).object;
    // Lengths are stored seven bits to a byte, low group first, so 300 = 2 x 128 + 44 becomes ac
    // 02. The last name is split into two literals because the escape \xbc would otherwise take
    // the following "c" as another hex digit.
    for (std::string name :
         {std::string(), std::string("Game, Version=0.0.0.0"), std::string(300, 'x'),
          std::string("Brauk\xc3\xbc"
                      "che")}) {
        object.libraryName = name;
        const auto decoded = progressFormat::decode(nrbf::write(object));
        ASSERT_EQ(decoded.status, Status::Object) << name << ": " << decoded.error;
        EXPECT_EQ(decoded.fields, defaultsAtFixedTime());
    }
}

TEST(SaveFormat, NullRootHoldsNoObject) {
    // A header with root 0, a null record and the message end: 19 well-formed bytes. Both layers
    // must report NoObject here, which callers can tell apart from damage.
    const auto bytes = hex("00 00000000 ffffffff 01000000 00000000 0a 0b");
    EXPECT_EQ(nrbf::read(bytes).status, Status::NoObject);
    EXPECT_EQ(progressFormat::decode(bytes).status, Status::NoObject);
}

// Bytes of the golden file with one stretch replaced.
std::vector<std::uint8_t> patched(std::size_t at, std::string_view bytes) {
    auto out = hex(GOLDEN_HEX);
    const auto with = hex(bytes);
    // Overwrites in place and keeps the length, so later offsets stay valid. The copy does not
    // check its range: at plus the number of new bytes must stay within the golden data.
    std::copy(with.begin(), with.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    return out;
}

// A well-formed message that the byte reader accepts, so the refusal has to come from the check of
// the class name in progressFormat.
std::vector<std::uint8_t> otherClass() {
    nrbf::ClassObject object{
        "Other, Version=1.0.0.0", "LeaderboardProgress", {{"magicStone", std::int64_t{5}}}};
    return nrbf::write(object);
}

std::vector<std::uint8_t> renamedMember() {
    auto bytes = hex(GOLDEN_HEX);
    // The sum is 111: past the header, the library record, the class record's start and name, the
    // member count and one length byte, to the first letter of the first name. Changing only its
    // case keeps the layout intact, so nothing but the comparison of names can refuse it.
    bytes[17 + 5 + 64 + 5 + 15 + 4 + 1] = 'M';  // "magicStone" -> "MagicStone"
    return bytes;
}

// Offsets into the golden bytes.
constexpr std::size_t LIBRARY = 17, CLASS = LIBRARY + 5 + 64, COUNT = CLASS + 5 + 15;
// The offsets come to LIBRARY 17, CLASS 86, COUNT 106, TYPES 179 and VALUES 193. The type block is
// five kinds, five primitive codes and a four-byte library id, 14 bytes. The values take 29 more,
// which puts the message end at 222, the last of 223 bytes. A renamed or added member shifts these
// sums.
constexpr std::size_t TYPES = COUNT + 4 + 11 + 13 + 13 + 24 + 8, VALUES = TYPES + 14;

struct DamagedCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* error;  // a part of the reason given
};

TEST(SaveFormat, DamagedInputIsRejectedWithAReason) {
    std::vector<std::uint8_t> trailing = hex(GOLDEN_HEX);
    trailing.push_back(0);
    std::vector<std::uint8_t> huge = hex("00 01000000 ffffffff 01000000 00000000 0c 02000000");
    // Four groups of zero and then 8 shifted by 28 bits make 2^31, one more than a signed 32-bit
    // length can hold.
    huge.insert(huge.end(), {0x80, 0x80, 0x80, 0x80, 0x08});

    // Each patch leaves the bytes before it valid, so the reader gets as far as the check under
    // test. For "length past the end", ff replaces 3f and joins the next byte, 42: 127 + 66 x 128
    // = 8575, far beyond the data. In "six-byte length", five bytes in a row ask for another. The
    // date patch leaves the kind bits at 00 and sets the tick bits to 2^62 - 1, above the last
    // tick.
    const DamagedCase cases[] = {
        {"empty", {}, "unexpected end of data at byte 0"},
        {"not a header", patched(0, "05"), "expected header record"},
        {"version 2.0", patched(9, "02"), "unsupported format version 2.0"},
        {"class before library", patched(LIBRARY, "05"), "expected library record"},
        {"length past the end", patched(LIBRARY + 5, "ff"), "runs past the end of data"},
        {"length of 2^31 bytes", huge, "too large"},
        {"six-byte length", patched(LIBRARY + 5, "ffffffffff"), "too large"},
        {"invalid UTF-8 name", patched(CLASS + 6, "c0af"), "not valid UTF-8"},
        {"class not the root", patched(CLASS + 1, "07"), "not the root object"},
        {"negative member count", patched(COUNT, "ffffffff"), "negative member count -1"},
        {"member count beyond the data", patched(COUNT, "ffffff7f"),
         "member count 2147483647 runs past"},
        {"string member", patched(TYPES, "01"), "is not a primitive"},
        {"unsupported primitive", patched(TYPES + 5, "06"), "unsupported primitive type 6"},
        {"unknown library", patched(TYPES + 10, "03"), "unknown library"},
        {"boolean of 2", patched(VALUES + 24, "02"), "not a boolean"},
        {"date past 9999", patched(VALUES + 16, "ffffffffffffff3f"), "past the last date"},
        {"no message end", patched(VALUES + 29, "0a"), "expected message end"},
        {"trailing byte", trailing, "data after the message end"},
        {"other class", otherClass(), "of class \"LeaderboardProgress\", not PlayerProgress"},
        {"other members", renamedMember(), "does not have the expected members"},
    };
    for (const auto& c : cases) {
        const auto decoded = progressFormat::decode(c.bytes);
        EXPECT_EQ(decoded.status, Status::Damaged) << c.what;
        // Only part of the message is compared, so the wording around it may change. The full text
        // is printed when the match fails.
        EXPECT_NE(decoded.error.find(c.error), std::string::npos)
            << c.what << ": " << decoded.error;
    }
}

TEST(SaveFormat, EveryTruncationIsDamaged) {
    const auto golden = hex(GOLDEN_HEX);
    // Runs through the lengths 0 to 222, so a cut falls inside each record, length and value in
    // turn. The reason must mention the end of the data: a cut may not be mistaken for some other
    // damage.
    for (std::size_t n = 0; n < golden.size(); ++n) {
        // The span only views the first n bytes, and the reader must not look beyond them even
        // though the vector goes on.
        const auto decoded = progressFormat::decode(std::span(golden.data(), n));
        EXPECT_EQ(decoded.status, Status::Damaged) << n;
        EXPECT_NE(decoded.error.find("end of data"), std::string::npos)
            << n << ": " << decoded.error;
    }
}

TEST(SaveFormat, RandomBytesNeverPass) {
    // The fixed seed gives the same 2000 inputs on each run, with sizes from 0 to 299, so a
    // failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::uint8_t> bytes(rng() % 300);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
        if (!bytes.empty() && i % 2) bytes[0] = 0;  // past the first check now and then
        EXPECT_EQ(progressFormat::decode(bytes).status, Status::Damaged);
    }
}

// The fuzzer's seeds say by name whether the reader must take them.
TEST(SaveFormat, SeedCorpusReadsAsNamed) {
    const auto corpus = std::filesystem::path(BREWMIRE_TEST_DATA) / "../../fuzz/corpus/save";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        const auto decoded = progressFormat::decode(readBytes(entry.path()));
        const bool valid = name.rfind("valid-", 0) == 0;
        // Anything but Damaged counts as taken, so a seed named valid may also hold a null root.
        EXPECT_EQ(decoded.status != Status::Damaged, valid) << name << ": " << decoded.error;
        ++seen;
    }
    // An almost empty folder would pass the loop with hardly a check made, so a minimum number of
    // seeds is required.
    EXPECT_GE(seen, 10);
}

// Newlines, quotes and backslashes come out as \x and two hex digits, so a name read from a file
// cannot break the log line or end its own quotes. Of 70 letters the first 64 are kept, followed
// by three dots.
TEST(SaveFormat, NamesFromTheFileAreQuotedSafely) {
    EXPECT_EQ(nrbf::quoted("a\n\"b\"\\"), "\"a\\x0a\\x22b\\x22\\x5c\"");
    EXPECT_EQ(nrbf::quoted(std::string(70, 'y')), "\"" + std::string(64, 'y') + "...\"");
}

}  // namespace
}  // namespace savetest

// A picture's size comes from its header, never from decoding it: a file that declares an
// enormous size costs nothing until it is drawn, and is drawn at the size shown.
#include "engine/platform/data_folder.hpp"
#include "engine/render/pixels.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

// These tests check that a picture file's size can be read without decoding it, and that decoding
// is refused when the size is too large. Each writes small files into its own TestDataFolder and
// reads them back by path. The first runs a table of SVG root attributes through imageFileSize,
// and the second compares measuring with decoding for huge SVG and PNG files.
std::string svgWith(const std::string& attributes) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes +
           "><rect width=\"10\" height=\"10\" fill=\"#fff\"/></svg>";
}

TEST(PictureSize, SvgLengthsWithUnitsAndViewBoxes) {
    TestDataFolder folder;
    struct Case {
        const char* attributes;
        std::optional<Vec2> size;
    };
    // Units convert at 96 to the inch: 12000pt is 12000 * 96 / 72 = 16000. Percentages and missing
    // lengths take the viewBox's size; negative, overflowing and font-relative lengths give no
    // size.
    const Case cases[] = {
        {R"(width="120" height="80")", Vec2{120, 80}},
        {R"(width="120px" height="80px")", Vec2{120, 80}},
        {R"(width="12000pt" height="12000pt" viewBox="0 0 10 10")", Vec2{16000, 16000}},
        {R"(width="1in" height="2.54cm")", Vec2{96, 96}},
        {R"(width="100%" height="100%" viewBox="0 0 64 32")", Vec2{64, 32}},
        {R"(viewBox="0,0,48,24")", Vec2{48, 24}},
        {R"(width="-4" height="4")", std::nullopt},
        {R"(width="1e99" height="4")", std::nullopt},
        {R"(width="10em" height="10em")", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto file = (folder.path() / "p.svg").string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is measured.
        std::ofstream(file, std::ios::trunc) << svgWith(c.attributes);
        auto size = imageFileSize(file);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.attributes;
        if (size) {
            EXPECT_NEAR(size->x, c.size->x, 0.01f) << c.attributes;
            EXPECT_NEAR(size->y, c.size->y, 0.01f) << c.attributes;
        }
    }
}

TEST(PictureSize, AHugeDeclaredPictureIsMeasuredButOnlyDecodedAtASaneSize) {
    TestDataFolder folder;
    auto svg = (folder.path() / "huge.svg").string();
    std::ofstream(svg) << svgWith(R"(width="12000pt" height="12000pt" viewBox="0 0 10 10")");
    EXPECT_FALSE(decodeImageFile(svg)) << "its own size is past the limit";
    // Asking for 64 x 64 replaces the declared 16000 x 16000, so the same file now decodes.
    auto small = decodeImageFile(svg, 64, 64);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 64);

    // A PNG header claiming 100000 x 100000 pixels is refused before anything is decoded.
    auto png = (folder.path() / "huge.png").string();
    // Width and height are big-endian: 65536 + 0x86 * 256 + 0xa0 = 100000.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 1, 0x86, 0xa0, 0, 1, 0x86, 0xa0, 8, 6, 0, 0, 0};
    std::ofstream(png, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    EXPECT_FALSE(imageFileSize(png));
    EXPECT_FALSE(decodeImageFile(png));
}

}  // namespace

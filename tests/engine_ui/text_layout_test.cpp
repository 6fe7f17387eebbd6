// Line breaking with fixed-width glyphs, so the cases read at a glance.
#include "engine/render/text_metrics.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Ten units for each byte: a width of 70 holds seven characters, so expected breaks can be counted
// by hand.
class Mono : public TextMetrics {
public:
    float width(const FontKey&, std::string_view t) override { return 10.0f * static_cast<float>(t.size()); }
    float lineHeight(const FontKey&) override { return 12; }
};

std::vector<std::string> lines(std::string_view text, float maxWidth, bool wrap = true) {
    Mono m;
    std::vector<std::string> out;
    for (auto& l : layoutText(m, {}, text, maxWidth, wrap)) out.push_back(l.text);
    return out;
}

TEST(TextLayout, BreaksAtSpacesNewlinesAndInsideLongWords) {
    using V = std::vector<std::string>;
    EXPECT_EQ(lines("", 100), V{});
    EXPECT_EQ(lines("one two three", 1000), (V{"one two three"}));
    // "one two" is exactly 70 wide: a line that just fits is not broken.
    EXPECT_EQ(lines("one two three", 70), (V{"one two", "three"}));
    // "three" needs 50 and gets 30, so it is cut after three letters, but only once it has a line
    // to itself.
    EXPECT_EQ(lines("one two three", 30), (V{"one", "two", "thr", "ee"}));
    EXPECT_EQ(lines("a\nb c", 1000), (V{"a", "b c"}));
    // Two newlines in a row keep the empty line between them.
    EXPECT_EQ(lines("a\n\nb", 1000), (V{"a", "", "b"}));
    // With wrapping off the width is ignored and the line runs over.
    EXPECT_EQ(lines("one two three", 30, false), (V{"one two three"}));
    EXPECT_EQ(lines("Candy!", 40), (V{"Cand", "y!"}));
}

}  // namespace

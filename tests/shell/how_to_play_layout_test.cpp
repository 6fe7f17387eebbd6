// The first-run "How to play" card, laid out with the game's own font: every line of its
// text stands clear of the next row, the title ribbon and the button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/font_library.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/popup.hpp"
#include "support/harness.hpp"

namespace {

struct Span {
    std::string name;
    float bottom, top;
};

// The vertical span of the text as laid out (middle-aligned in its box), in world units.
Span textSpan(const engine::SceneObject& o) {
    const auto& label = *o.get<engine::Label>();
    const float y = o.worldPosition().y + label.localRect().center.y;
    const float half = label.lines().size() * label.lineHeight() * label.lineSpacing / 2;
    return {o.path(), y - half, y + half};
}

TEST(HowToPlayCard, ItsTextRowsTheTitleAndTheButtonDoNotOverlap) {
    testing_support::Harness h;
    ASSERT_EQ(&engine::textMetrics(), &engine::FontLibrary::instance()) << "measured with the real font";
    engine::Popup* popup = engine::Popup::create("How To Play", *h.world);
    ASSERT_NE(popup, nullptr);
    popup->show();
    h.run(1);  // the card's entrance is over
    engine::SceneObject& panel = *popup->object().find("Panel");
    std::vector<Span> spans;
    for (const char* row : {"Rows/Tap/Text", "Rows/Take/Text", "Rows/Life/Text", "Rows/Buffs/Text"}) {
        engine::SceneObject* text = panel.find(row);
        ASSERT_NE(text, nullptr) << row;
        spans.push_back(textSpan(*text));
    }
    const Span title = textSpan(*panel.find("Title"));
    const engine::SceneObject& close = *panel.find("Close");
    const float buttonTop = close.worldPosition().y + close.get<engine::Image>()->localRect().extents.y;
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.top > b.top; });
    EXPECT_LT(spans.front().top, title.bottom) << spans.front().name;
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_GE(spans[i - 1].bottom - spans[i].top, 16) << spans[i - 1].name << " runs into " << spans[i].name;
    EXPECT_GT(spans.back().bottom, buttonTop) << spans.back().name;
}

}  // namespace

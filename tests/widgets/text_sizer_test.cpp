// The text fitting widget, measured with fixed-width glyphs (10 px a character, lines
// 12 px high) so every expected size reads at a glance.
#include "widgets/text_sizer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/text_metrics.hpp"
#include "support/harness.hpp"

using engine::Vec2;

namespace {

// Width counts bytes and ignores the font key, so texts here must be plain ASCII for one character
// to be 10 px: "hello" measures 50x12.
class Mono : public engine::TextMetrics {
  public:
    float width(const engine::FontKey&, std::string_view t) override { return 10.0f * static_cast<float>(t.size()); }
    float lineHeight(const engine::FontKey&) override { return 12; }
};

// A box with a TextSizer and a child label, both with layout rectangles of 200x50.
struct Rig {
    // previous is read after the harness is built and before mono is installed, so it holds
    // whatever metrics were active at that moment.
    Rig() : h(1, false), previous(&engine::textMetrics()) {
        engine::setTextMetrics(&mono);
        engine::SceneObject& box = h.world->create("Box");
        ownRect = &box.add<engine::RectTransform>();
        ownRect->size = {200, 50};
        engine::SceneObject& text = h.world->create("Text", &box);
        labelRect = &text.add<engine::RectTransform>();
        labelRect->size = {200, 50};
        label = &text.add<engine::Label>();
        sizer = &box.add<TextSizer>();
        // The sizer measures the label it is given here and resizes the box it sits on; one case
        // resets this link to show that nothing happens then.
        sizer->Text = label;
    }
    // The real font metrics go back for the tests that run after.
    ~Rig() { engine::setTextMetrics(previous); }

    // Members are destroyed in reverse order, so mono outlives the harness and its world. The
    // destructor body has already put the old metrics back by then, so the global pointer never
    // refers to a dead mono.
    Mono mono;
    testing_support::Harness h;
    engine::TextMetrics* previous;
    engine::RectTransform* ownRect = nullptr;
    engine::RectTransform* labelRect = nullptr;
    engine::Label* label = nullptr;
    TextSizer* sizer = nullptr;
};

// setUp runs before the first frame. afterFirstFrame may be null, in which case only one frame
// runs. own and label are the expected sizes of the box and of the label's rectangle after the
// last frame.
struct Case {
    const char* what;
    std::function<void(TextSizer&, engine::Label&)> setUp;
    std::function<void(TextSizer&, engine::Label&)> afterFirstFrame;  // then one more frame
    Vec2 own;
    Vec2 label;
};

// 150 characters give 1500 px; at the 1000 px limit that is two lines, 24 px high, so a padding of
// {20, 8} ends at 1020x32.
const std::string kLong(150, 'a');  // 1500 px wide, one word: breaks inside it at 1000

TEST(TextSizer, FitsTheBoxToTheTextWithinItsLimits) {
    const Case cases[] = {
        {"short text, default settings: the text's size",
         [](TextSizer&, engine::Label& l) { l.text = "hello"; }, nullptr, {50, 12}, {50, 12}},
        {"long line: at most 1000 wide plus padding, the height grows as it wraps",
         [](TextSizer& s, engine::Label& l) { l.text = kLong; s.Padding = {20, 8}; }, nullptr, {1020, 32}, {1020, 32}},
        {"an endless text grows without bound downwards",
         [](TextSizer&, engine::Label& l) { l.text = std::string(1000, 'a'); }, nullptr, {1000, 120}, {1000, 120}},
        {"shorter than the minimum: the minimum plus padding",
         [](TextSizer& s, engine::Label& l) { l.text = "hi"; s.MinSize = {300, 40}; s.Padding = {10, 10}; },
         nullptr, {310, 50}, {310, 50}},
        {"an unwrapped line wider than the maximum: clamped to it",
         [](TextSizer& s, engine::Label& l) { l.text = "one two three four"; l.wrap = false; s.MaxSize = {80, 1e6f}; },
         nullptr, {80, 12}, {80, 12}},
        {"taller than the maximum height: clamped to it",
         [](TextSizer& s, engine::Label& l) { l.text = std::string(1000, 'a'); s.MaxSize = {1000, 30}; },
         nullptr, {1000, 30}, {1000, 30}},
        {"axes None: nothing is ever resized",
         [](TextSizer& s, engine::Label& l) { l.text = kLong; s.ControlAxes = TextSizer::Mode::None; },
         [](TextSizer&, engine::Label& l) { l.text = "changed"; }, {200, 50}, {200, 50}},
        {"height only: wrapped at the own width minus padding, width left alone",
         [](TextSizer& s, engine::Label& l) {
             // The own width 200 less padding 60 leaves 140 px, or 14 characters. "one two three"
             // takes 13, "four" goes to a second line, and 2 x 12 + 6 gives the height 30.
             l.text = "one two three four";
             s.ControlAxes = TextSizer::Mode::Vertical;
             s.Padding = {60, 6};
         }, nullptr, {200, 30}, {200, 30}},
        {"width only: measured on one line, the height left alone",
         [](TextSizer& s, engine::Label& l) { l.text = "one two"; s.ControlAxes = TextSizer::Mode::Horizontal; },
         nullptr, {70, 50}, {70, 50}},
        {"the label's own rectangle kept when asked",
         [](TextSizer& s, engine::Label& l) { l.text = "hello"; s.ResizeTextObject = false; }, nullptr, {50, 12}, {200, 50}},
        {"no label: nothing at all",
         [](TextSizer& s, engine::Label& l) { l.text = "hello"; s.Text.reset(); }, nullptr, {200, 50}, {200, 50}},
        {"padding changed alone: no resize",
         [](TextSizer&, engine::Label& l) { l.text = "hello"; },
         [](TextSizer& s, engine::Label&) { s.Padding = {40, 40}; }, {50, 12}, {50, 12}},
        {"padding changed, then Refresh: resized",
         [](TextSizer&, engine::Label& l) { l.text = "hello"; },
         [](TextSizer& s, engine::Label&) { s.Padding = {40, 40}; s.Refresh(); }, {90, 52}, {90, 52}},
        {"padding changed, then the text: resized with the new padding",
         [](TextSizer&, engine::Label& l) { l.text = "hello"; },
         [](TextSizer& s, engine::Label& l) { s.Padding = {40, 40}; l.text = "hello!"; }, {100, 52}, {100, 52}},
        {"axes changed: resized on the new axes only",
         [](TextSizer& s, engine::Label& l) { l.text = "hello"; s.ControlAxes = TextSizer::Mode::None; },
         [](TextSizer& s, engine::Label&) { s.ControlAxes = TextSizer::Mode::Vertical; }, {200, 12}, {200, 12}},
        {"own size changed from outside: fitted again",
         [](TextSizer&, engine::Label& l) { l.text = "hello"; },
         [](TextSizer& s, engine::Label&) { s.object().get<engine::RectTransform>()->size = {400, 400}; }, {50, 12}, {50, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Rig for each case keeps sizes and settings changed by one case from reaching the
        // next.
        Rig fresh;
        c.setUp(*fresh.sizer, *fresh.label);
        fresh.h.step();
        if (c.afterFirstFrame) {
            c.afterFirstFrame(*fresh.sizer, *fresh.label);
            fresh.h.step();
        }
        EXPECT_EQ(fresh.ownRect->rectSize(), c.own);
        EXPECT_EQ(fresh.labelRect->rectSize(), c.label);
    }
}

TEST(TextSizer, AStretchedRectangleKeepsItsAnchors) {
    Rig r;
    auto* ownRect = r.ownRect;
    // Stretched across the whole screen width, pinned at the middle vertically.
    ownRect->setAnchors({0, 0.5f}, {1, 0.5f});
    // With anchors at 0 and 1 across, size.x is added to the parent's width rather than being the
    // width: -80 on a 1080 px screen means 1000 px.
    ownRect->size = {-80, 50};
    ownRect->applyAnchors();
    r.label->text = "hello";
    r.h.step();
    EXPECT_EQ(ownRect->rectSize(), (Vec2{50, 12}));
    // The sizer has to set an offset, not a width: 50 - 1080 = -1030, which with the 1080 px
    // between the anchors gives 50 again.
    EXPECT_EQ(ownRect->size.x, 50 - 1080.0f);
    // Pulling the anchors together could also yield a 50 px box, but it would lose the stretch to
    // the parent; this rules that out.
    EXPECT_EQ(ownRect->anchorMin(), (Vec2{0, 0.5f}));
}

}  // namespace

/*
 * Fits a rectangle to its label's text by checking for changes each frame and measuring when one
 * is found. Refresh looks up the two rectangles and sets the force flag; update compares the
 * label's text, the rectangle's size and the axes with the values resize stored last. Padding and
 * the size limits are not compared, so a change to them alone needs a Refresh.
 */
#include "widgets/text_sizer.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"

namespace {

// Mathf-style clamp: below the minimum gives the minimum, else above the maximum the maximum.
float clampTo(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

bool TextSizer::controls(Mode axis) const {
    // Mode is a bit mask: Both (3) contains Horizontal (1) and Vertical (2), and None matches
    // neither.
    return (static_cast<std::int32_t>(ControlAxes) & static_cast<std::int32_t>(axis)) != 0;
}

// An axis the widget leaves alone is held at the space it already has.
float TextSizer::heldSize(int axis) const {
    if (!ownRect_) return 0;
    engine::Vec2 own = ownRect_->rectSize();
    // Padding comes off because resize adds it back: 200 wide with a padding of 20 is held at 180
    // and stays 200.
    return axis == 0 ? own.x - Padding.x : own.y - Padding.y;
}

float TextSizer::MinX() const { return controls(Mode::Horizontal) ? MinSize.x : heldSize(0); }
float TextSizer::MinY() const { return controls(Mode::Vertical) ? MinSize.y : heldSize(1); }
float TextSizer::MaxX() const { return controls(Mode::Horizontal) ? MaxSize.x : heldSize(0); }
float TextSizer::MaxY() const { return controls(Mode::Vertical) ? MaxSize.y : heldSize(1); }

void TextSizer::start() {
    Refresh();
    if (!_isTextNull && !ownRect_)
        engine::log::warn("{0}: TextSizer needs a RectTransform on its own object", object().path());
}

void TextSizer::Refresh() {
    _forceRefresh = true;
    _isTextNull = !Text;
    if (!_isTextNull) textRect_ = engine::Ref<engine::RectTransform>(Text->object().get<engine::RectTransform>());
    ownRect_ = engine::Ref<engine::RectTransform>(object().get<engine::RectTransform>());
}

bool TextSizer::changed() const {
    // Reads Text and ownRect_ unchecked; update tests both first. An empty _lastText means nothing
    // was measured yet.
    return !_lastText || Text->text != *_lastText || ownRect_->rectSize() != _lastSize || _forceRefresh ||
           ControlAxes != _lastControlAxes;
}

void TextSizer::update(float) {
    // A label that has gone since the last Refresh counts as none.
    if (_isTextNull || !Text || !ownRect_) return;
    if (!changed()) return;
    resize();
}

void TextSizer::resize() {
    engine::Vec2 preferred = Text->preferredSize({MaxX(), MaxY()});
    // The limits bound the text, not the padded rectangle: 1200 preferred with a maximum of 1000
    // and a padding of 20 gives 1020.
    float width = clampTo(preferred.x, MinX(), MaxX()) + Padding.x;
    float height = clampTo(preferred.y, MinY(), MaxY()) + Padding.y;
    engine::RectTransform* labelRect = ResizeTextObject ? textRect_.get() : nullptr;
    if (controls(Mode::Horizontal)) {
        ownRect_->setSizeWithCurrentAnchors(0, width);
        if (labelRect) labelRect->setSizeWithCurrentAnchors(0, width);
    }
    if (controls(Mode::Vertical)) {
        ownRect_->setSizeWithCurrentAnchors(1, height);
        if (labelRect) labelRect->setSizeWithCurrentAnchors(1, height);
    }
    _lastText = Text->text;
    // Read back after the resize, so the widget's own change does not count as a new one on the
    // next frame.
    _lastSize = ownRect_->rectSize();
    _lastControlAxes = ControlAxes;
    _forceRefresh = false;
}

BREW_COMPONENT(TextSizer, "TextSizer") {
    type.field("Text", &TextSizer::Text)
        .field("ResizeTextObject", &TextSizer::ResizeTextObject)
        .field("Padding", &TextSizer::Padding)
        .field("MaxSize", &TextSizer::MaxSize)
        .field("MinSize", &TextSizer::MinSize)
        .field("ControlAxes", &TextSizer::ControlAxes);
}

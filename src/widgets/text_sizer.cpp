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
    return (static_cast<std::int32_t>(ControlAxes) & static_cast<std::int32_t>(axis)) != 0;
}

float TextSizer::MinX() const {
    if (controls(Mode::Horizontal)) return MinSize.x;
    return ownRect_ ? ownRect_->rectSize().x - Padding.x : 0;
}

float TextSizer::MinY() const {
    if (controls(Mode::Vertical)) return MinSize.y;
    return ownRect_ ? ownRect_->rectSize().y - Padding.y : 0;
}

float TextSizer::MaxX() const {
    if (controls(Mode::Horizontal)) return MaxSize.x;
    return ownRect_ ? ownRect_->rectSize().x - Padding.x : 0;
}

float TextSizer::MaxY() const {
    if (controls(Mode::Vertical)) return MaxSize.y;
    return ownRect_ ? ownRect_->rectSize().y - Padding.y : 0;
}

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

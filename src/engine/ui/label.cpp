/*
 * Measures and lays out a label's text for drawing and sizing. The layout calls share one font
 * key, so line widths and line height come from the same rounded font size. An unbounded label is
 * as large as its text, while a bounded one lays its text out within its box.
 */
#include "engine/ui/label.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

FontKey Label::fontKey() const {
    // Metrics take whole sizes of at least 1: 47.5 becomes 48 and 0.2 becomes 1. style() passes
    // the unrounded size on.
    return {font, std::max(1, static_cast<int>(std::lround(fontSize))), bold};
}

TextStyle Label::style() const {
    return {font, fontSize, bold, color, outlineWidth, outlineColor, shadowOffset, shadowColor};
}

float Label::lineHeight() const { return textMetrics().lineHeight(fontKey()) * lineSpacing; }

Vec2 Label::preferredSize(Vec2 available) const {
    // Only available.x limits the layout; the returned height may exceed available.y.
    auto ls = layoutText(textMetrics(), fontKey(), text, available.x, wrap);
    float w = 0;
    for (auto& l : ls) w = std::max(w, l.width);
    return {w, lineHeight() * static_cast<float>(ls.size())};
}

Bounds2 Label::localRect() const {
    if (auto* rect = object().get<RectTransform>()) return rect->localRect();
    if (size.x > 0 || size.y > 0) return {{0, 0}, size * 0.5f};
    // With no box, infinite width gives the text its natural size.
    Vec2 s = preferredSize({std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()});
    return {{0, 0}, s * 0.5f};
}

std::vector<TextLine> Label::lines() const {
    // A size with only a height leaves the width open: (0, 100) gives localRect a zero width,
    // which must not become the wrapping limit.
    bool bounded = object().get<RectTransform>() || size.x > 0;
    float maxWidth = bounded ? localRect().extents.x * 2.0f : std::numeric_limits<float>::infinity();
    return layoutText(textMetrics(), fontKey(), text, maxWidth, wrap && bounded);
}

BREW_COMPONENT(Label, "Label") {
    type.field("text", &Label::text)
        .field("font", &Label::font)
        .field("fontSize", &Label::fontSize)
        .field("bold", &Label::bold)
        .field("color", &Label::color)
        .field("align", &Label::align)
        .field("valign", &Label::valign)
        .field("wrap", &Label::wrap)
        .field("lineSpacing", &Label::lineSpacing)
        .field("outlineWidth", &Label::outlineWidth)
        .field("outlineColor", &Label::outlineColor)
        .field("shadowOffset", &Label::shadowOffset)
        .field("shadowColor", &Label::shadowColor)
        .field("size", &Label::size);
}

}  // namespace engine

#pragma once
// A text label: font, size, colour, alignment, wrapping, outline or shadow, and the
// preferred size of its text for a given available space.
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/fadeable.hpp"
#include "engine/render/draw_items.hpp"
#include "engine/render/text_metrics.hpp"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };
BREW_ENUM_NAMES(TextAlign, "Left", "Center", "Right")
enum class TextVAlign { Top, Middle, Bottom };
BREW_ENUM_NAMES(TextVAlign, "Top", "Middle", "Bottom")

class Label : public Component, public Fadeable {
public:
    std::string text;
    std::string font;  // a family name; empty: the game's own face
    float fontSize = 48;
    bool bold = true;
    Color color;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Legibility over busy pictures: an outline of this width, and/or a drop shadow.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset;
    Color shadowColor{0, 0, 0, 0.5f};
    // The text box when the object has no RectTransform; (0, 0): as large as the text.
    Vec2 size;

    void setText(std::string t) { text = std::move(t); }

    float opacity() const override { return color.a; }
    void setOpacity(float alpha) override { color.a = alpha; }

    // Size the text needs when it may use at most `available` (wrapping at available.x).
    Vec2 preferredSize(Vec2 available) const;
    float preferredWidth(Vec2 available) const { return preferredSize(available).x; }
    float preferredHeight(Vec2 available) const { return preferredSize(available).y; }

    // The box the text is laid out in, in local coordinates.
    Bounds2 localRect() const;
    FontKey fontKey() const;
    // Lines as drawn in the current box.
    std::vector<TextLine> lines() const;
    float lineHeight() const;
    // How its lines are drawn.
    TextStyle style() const;
};

}  // namespace engine

#pragma once
// An image: a sprite drawn over the object's rectangle, tinted, with an opacity and an
// optional fill (horizontal, vertical or radial) that shows a fraction from 0 to 1.
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/fadeable.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
BREW_ENUM_NAMES(FillMethod, "None", "Horizontal", "Vertical", "Radial")

// Horizontal: Start = from the left; vertical: from the bottom; radial: clockwise from the top.
// End reverses each.
enum class FillOrigin { Start, End };
BREW_ENUM_NAMES(FillOrigin, "Start", "End")

class Image : public Component, public Fadeable {
public:
    Sprite sprite;
    // Tint; its alpha is the image's own opacity.
    Color color;
    // Drawn size in local units; (0, 0) takes the RectTransform's size, else the sprite's own.
    Vec2 size;
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Start;

    float fill() const { return fill_; }
    // Clamped to 0..1 (NaN counts as 0).
    void setFill(float fraction);

    float opacity() const override { return color.a; }
    void setOpacity(float alpha) override { color.a = alpha; }

    // Where the sprite is drawn, in local coordinates (before the fill cuts it).
    Bounds2 localRect() const;

private:
    float fill_ = 1.0f;
};

}  // namespace engine

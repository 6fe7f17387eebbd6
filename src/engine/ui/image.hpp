#pragma once
// An image: a sprite drawn over the object's rectangle, tinted, with an opacity and an
// optional fill (horizontal, vertical or radial) that shows a fraction from 0 to 1.
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/fadeable.hpp"
#include "engine/physics/shape_source.hpp"
#include "engine/render/draw_items.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Image : public Component, public Fadeable, public ShapeSource {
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

    std::optional<Vec2> shapeSize() const override { return localRect().extents * 2.0f; }
    int shapeRank() const override { return 1; }
    const Sprite* shapePicture(Bounds2& drawnRect) const override {
        drawnRect = localRect();
        return &sprite;
    }

private:
    float fill_ = 1.0f;
};

}  // namespace engine

/*
 * Decides the rectangle an image fills and keeps its fill fraction within range. The rectangle
 * comes from the explicit size, else the RectTransform, else the sprite, and may then be shrunk to
 * the sprite's proportions.
 */
#include "engine/ui/image.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setFill(float fraction) {
    if (std::isnan(fraction)) fraction = 0;
    fill_ = std::clamp(fraction, 0.0f, 1.0f);
}

Bounds2 Image::localRect() const {
    Bounds2 r;
    if (size.x != 0 || size.y != 0) {
        r = {{0, 0}, size * 0.5f};
    } else if (auto* rect = object().get<RectTransform>()) {
        r = rect->localRect();
    } else {
        r = {{0, 0}, sprite.size() * 0.5f};
    }
    // Without a sprite of positive size there is no aspect to divide by, so the rectangle stays as
    // it is.
    if (!preserveAspect || sprite.empty() || sprite.size().x <= 0 || sprite.size().y <= 0) return r;
    float aspect = sprite.size().x / sprite.size().y;
    Vec2 e = r.extents;
    // Shrinks the side that is too long and keeps the centre: extents 100 by 50 with a square
    // sprite become 50 by 50. The lower bound on e.y avoids dividing by zero.
    if (e.x / std::max(e.y, 1e-6f) > aspect) e.x = e.y * aspect;
    else e.y = e.x / aspect;
    return {r.center, e};
}

BREW_COMPONENT(Image, "Image") {
    type.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("size", &Image::size)
        .field("preserveAspect", &Image::preserveAspect)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .custom("fill", [](Image& img, const nlohmann::json& j, LoadContext& ctx) {
            // Read through setFill so that scene data is clamped too; a failed read leaves the old
            // fill.
            float f = 1;
            if (!FieldCodec<float>::read(j, f, ctx)) return false;
            img.setFill(f);
            return true;
        })
        .custom("opacity", [](Image& img, const nlohmann::json& j, LoadContext& ctx) {
            return FieldCodec<float>::read(j, img.color.a, ctx);
        });
}

}  // namespace engine

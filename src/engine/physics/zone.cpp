/*
 * Works out zone outlines in local units and registers the zones and the body for loading from
 * JSON. Box and circle outlines are computed from their fields on each call, while a polygon
 * stores its points, replaced through setPoints so they stay convex and the shape version moves
 * on. Where a zone has no shape of its own, the ShapeSource components on the same object supply a
 * size or a picture. bounds() serves every zone through the virtual localOutline().
 */
#include "engine/physics/zone.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/polygon_fit.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/physics/shape_source.hpp"
#include "engine/render/sprite.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Transforms each outline point before taking the extremes, so rotation and scale count. An empty
// outline gives a zero-size box at the object's position. A circle is measured by its 16 points:
// radius 50 turned by 11.25 degrees reaches only about 49.
Bounds2 Zone2D::bounds() const {
    auto outline = localOutline();
    if (outline.empty()) {
        Vec3 p = object().worldPosition();
        return {{p.x, p.y}, {0, 0}};
    }
    Affine2 m = object().worldMatrix();
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (Vec2 q : outline) {
        Vec3 w = m.apply({q.x, q.y, 0});
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// An explicit size counts only when both sides are positive, so (200, 0) still asks the
// components. On equal rank the earlier component wins, and one that gives no size leaves the best
// so far in place. With no answer the box is 100 by 100.
Vec2 BoxZone2D::boxSize() const {
    if (size.x > 0 && size.y > 0) return size;
    std::optional<Vec2> best;
    int bestRank = 0;
    for (auto& c : object().components()) {
        auto* source = componentAs<const ShapeSource>(c.get());
        if (!source || (best && source->shapeRank() <= bestRank)) continue;
        if (auto s = source->shapeSize()) best = s, bestRank = source->shapeRank();
    }
    return best.value_or(Vec2{100, 100});
}

std::vector<Vec2> BoxZone2D::localOutline() const {
    Vec2 h = boxSize() * 0.5f, o = offset;
    return {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
}

std::vector<Vec2> CircleZone2D::localOutline() const {
    std::vector<Vec2> out;
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) * 6.2831853f / 16.0f;
        out.push_back({offset.x + radius * std::cos(a), offset.y + radius * std::sin(a)});
    }
    return out;
}

void PolygonZone2D::awake() {
    if (points.empty()) fitToImage();
}

// Taking the hull first lets callers pass points in any order or winding, and reducePolygon relies
// on neighbours being in order.
void PolygonZone2D::setPoints(std::vector<Vec2> p) {
    points = reducePolygon(convexHull(std::move(p)), 8);
    shapeChanged();
}

bool PolygonZone2D::fitToSprite(const Sprite& sprite, Bounds2 rect) {
    if (sprite.empty()) return false;
    // A modest raster is plenty for an outline of eight points.
    Vec2 natural = sprite.size();
    // Only ever shrinks: 1024 by 512 gives scale 0.25 and a raster of 256 by 128. The size is
    // requested for vector pictures only; others pass 0, 0.
    float scale = std::min(1.0f, 256.0f / std::max({natural.x, natural.y, 1.0f}));
    int w = std::max(1, static_cast<int>(std::lround(natural.x * scale)));
    int h = std::max(1, static_cast<int>(std::lround(natural.y * scale)));
    auto px = decodeImageFile(sprite.file(), sprite.isVector() ? w : 0, sprite.isVector() ? h : 0);
    if (!px) return false;
    auto hull = opaqueHull(*px);
    if (hull.size() < 3) return false;
    // Dividing by the decoded size makes the result independent of raster resolution: pixel x 50
    // of 200 in a rectangle from -50 to 50 lands at -25. Pixel y runs down and local y up, hence
    // the subtraction; the flip reverses the winding, which setPoints restores.
    Vec2 lo = rect.min(), sz = rect.extents * 2.0f;
    std::vector<Vec2> local;
    for (Vec2 q : hull)
        local.push_back({lo.x + q.x / static_cast<float>(px->width) * sz.x,
                         lo.y + sz.y - q.y / static_cast<float>(px->height) * sz.y});
    setPoints(std::move(local));
    return points.size() >= 3;
}

// Only the first component with a picture is tried; if its fit fails, later ones are not asked.
bool PolygonZone2D::fitToImage() {
    for (auto& c : object().components()) {
        auto* source = componentAs<const ShapeSource>(c.get());
        Bounds2 rect;
        if (const Sprite* picture = source ? source->shapePicture(rect) : nullptr) return fitToSprite(*picture, rect);
    }
    return false;
}

// The offset is added here and not stored in points, so changing it needs no refit.
std::vector<Vec2> PolygonZone2D::localOutline() const {
    std::vector<Vec2> out;
    for (Vec2 p : points) out.push_back(p + offset);
    return out;
}

BREW_COMPONENT(BoxZone2D, "BoxZone2D") {
    type.custom("isTrigger", [](BoxZone2D& z, const nlohmann::json& j, LoadContext& c) { return FieldCodec<bool>::read(j, z.isTrigger, c); })
        .custom("offset", [](BoxZone2D& z, const nlohmann::json& j, LoadContext& c) { return FieldCodec<Vec2>::read(j, z.offset, c); })
        .field("size", &BoxZone2D::size);
}

BREW_COMPONENT(CircleZone2D, "CircleZone2D") {
    type.custom("isTrigger", [](CircleZone2D& z, const nlohmann::json& j, LoadContext& c) { return FieldCodec<bool>::read(j, z.isTrigger, c); })
        .custom("offset", [](CircleZone2D& z, const nlohmann::json& j, LoadContext& c) { return FieldCodec<Vec2>::read(j, z.offset, c); })
        .field("radius", &CircleZone2D::radius);
}

BREW_COMPONENT(PolygonZone2D, "PolygonZone2D") {
    type.custom("isTrigger", [](PolygonZone2D& z, const nlohmann::json& j, LoadContext& c) { return FieldCodec<bool>::read(j, z.isTrigger, c); })
        .custom("offset", [](PolygonZone2D& z, const nlohmann::json& j, LoadContext& c) { return FieldCodec<Vec2>::read(j, z.offset, c); })
        .custom("points", [](PolygonZone2D& z, const nlohmann::json& j, LoadContext& c) {
            // Read into a temporary, so a failed read leaves the zone's points alone and a good
            // one goes through setPoints.
            std::vector<Vec2> p;
            if (!FieldCodec<std::vector<Vec2>>::read(j, p, c)) return false;
            z.setPoints(std::move(p));
            return true;
        });
}

BREW_COMPONENT(Body2D, "Body2D") {
    type.field("bodyType", &Body2D::bodyType)
        .field("mass", &Body2D::mass)
        .field("gravityScale", &Body2D::gravityScale)
        .field("linearDamping", &Body2D::linearDamping)
        .field("fixedRotation", &Body2D::fixedRotation);
}

}  // namespace engine

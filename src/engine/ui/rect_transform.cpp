/*
 * Turns anchor fractions of the parent's rectangle into a local position and, where the anchors
 * differ, a stretched size. Loading only stores the anchors; applyAnchors does the placing, on
 * waking or when called, and reads the parent's drawn size, so a parent must be laid out before
 * its children.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchored_ = true;
    anchorMin_ = min;
    anchorMax_ = max;
}

Bounds2 RectTransform::localRect() const {
    Vec2 s = rectSize();
    // With pivot (0,0) and size 100 by 100 the center is (50,50), so the rectangle spans 0 to 100
    // from the object's position.
    Vec2 center{(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y};
    return {center, s * 0.5f};
}

Bounds2 parentRectOf(const SceneObject* parent) {
    if (parent)
        if (auto* r = parent->get<RectTransform>()) return r->localRect();
    // A root sits on the screen, whose origin is its bottom-left corner.
    return {World::kScreen * 0.5f, World::kScreen * 0.5f};
}

void RectTransform::applyAnchors() {
    if (!anchored_) return;
    Bounds2 parent = parentRectOf(object().parent());
    Vec2 pmin = parent.min(), psize = parent.extents * 2.0f;
    Vec2 amin{pmin.x + psize.x * anchorMin_.x, pmin.y + psize.y * anchorMin_.y};
    Vec2 amax{pmin.x + psize.x * anchorMax_.x, pmin.y + psize.y * anchorMax_.y};
    stretched_ = anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y;
    // Equal anchors add a span of 0. In a parent 400 wide, anchors 0 and 1 with size.x -20 draw
    // 380.
    stretchedSize_ = {size.x + (amax.x - amin.x), size.y + (amax.y - amin.y)};
    // The pivot lands on the matching point between the anchors, then the position offsets it.
    Vec2 ref{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
    // The position before the first placing is kept as the offset; capturing it again would add
    // the anchor point twice.
    if (!applied_) offset_ = object().localPosition;
    applied_ = true;
    object().localPosition = {ref.x + offset_.x, ref.y + offset_.y, offset_.z};
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float value) {
    float& own = axis == 0 ? size.x : size.y;
    if (!stretched_) {
        own = value;
        return;
    }
    // A stretched axis keeps its span between the anchors and changes only what is added to it.
    float& drawn = axis == 0 ? stretchedSize_.x : stretchedSize_.y;
    // With a span of 400, size -20 and 380 drawn, asking for 300 makes size -100.
    own += value - drawn;
    drawn = value;
}

void RectTransform::awake() { applyAnchors(); }

struct RectTransformFields {
    static bool anchor(RectTransform& r, const nlohmann::json& j, LoadContext& ctx, bool isMin) {
        Vec2 v;
        if (!FieldCodec<Vec2>::read(j, v, ctx)) return false;
        // One anchor in the data is enough; the other keeps its 0.5 default.
        r.anchored_ = true;
        (isMin ? r.anchorMin_ : r.anchorMax_) = v;
        return true;
    }
};

BREW_COMPONENT(RectTransform, "RectTransform") {
    type.field("size", &RectTransform::size)
        .field("pivot", &RectTransform::pivot)
        .custom("anchorMin", [](RectTransform& r, const nlohmann::json& j, LoadContext& ctx) {
            return RectTransformFields::anchor(r, j, ctx, true);
        })
        .custom("anchorMax", [](RectTransform& r, const nlohmann::json& j, LoadContext& ctx) {
            return RectTransformFields::anchor(r, j, ctx, false);
        });
}

}  // namespace engine

#pragma once
// A layout rectangle: size and pivot in the object's local units, and optional anchors
// that place and stretch it inside its parent's rectangle (or the screen) when it wakes.
#include "engine/core/math.hpp"
#include "engine/physics/shape_source.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RectTransform : public Component, public ShapeSource {
public:
    Vec2 size{100, 100};
    // The point of the rectangle that sits at the object's position: (0,0) bottom-left, (1,1) top-right.
    Vec2 pivot{0.5f, 0.5f};

    // Anchors as fractions of the parent's rectangle. Equal anchors pin the object's position
    // to that point (the position becomes an offset from it); different anchors on an axis
    // also stretch the size on that axis to the span plus `size`.
    void setAnchors(Vec2 min, Vec2 max);
    bool anchored() const { return anchored_; }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }

    // Places the object by its anchors now (done once when it wakes).
    void applyAnchors();
    void awake() override;

    // The rectangle in local coordinates.
    Bounds2 localRect() const;
    // Size after stretching, as drawn.
    Vec2 rectSize() const { return stretched_ ? stretchedSize_ : size; }

    std::optional<Vec2> shapeSize() const override { return rectSize(); }
    int shapeRank() const override { return 2; }
    // Makes the drawn size on one axis (0: width, 1: height) that value, keeping the anchors
    // and the pivot where they are.
    void setSizeWithCurrentAnchors(int axis, float value);

private:
    friend struct RectTransformFields;
    bool anchored_ = false;
    bool stretched_ = false;
    bool applied_ = false;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 stretchedSize_;
    Vec3 offset_;
};

// The rectangle of an object: its RectTransform's, or the screen for none (parent of a root).
Bounds2 parentRectOf(const SceneObject* parent);

}  // namespace engine

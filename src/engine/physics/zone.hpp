#pragma once
// 2D zones on scene objects: boxes, circles and convex polygons (for example fitted to a
// sprite's opaque outline). Trigger zones report enter and exit; the others collide.
// Shapes are in the object's local units and follow its transform every frame.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine {

class Sprite;

class Zone2D : public Component {
public:
    bool isTrigger = true;
    Vec2 offset;

    // The zone's axis-aligned bounding box in world coordinates, from the object's transform now.
    Bounds2 bounds() const;
    // The outline in local units (a circle gives 16 points around it).
    virtual std::vector<Vec2> localOutline() const = 0;
    // Bumped whenever the shape changes, so the physics rebuilds it.
    int shapeVersion() const { return version_; }

protected:
    void shapeChanged() { ++version_; }

private:
    int version_ = 0;
};

class BoxZone2D : public Zone2D {
public:
    // (0, 0): the object's own rectangle (its layout rectangle, else its picture's).
    Vec2 size;
    Vec2 boxSize() const;
    std::vector<Vec2> localOutline() const override;
};

class CircleZone2D : public Zone2D {
public:
    float radius = 50;
    std::vector<Vec2> localOutline() const override;
};

// A convex polygon of at most 8 points. Without points it fits itself to the sprite of the
// Image on its object when it wakes.
class PolygonZone2D : public Zone2D {
public:
    std::vector<Vec2> points;

    void awake() override;
    void setPoints(std::vector<Vec2> p);
    // The convex hull of the sprite's opaque pixels, reduced to at most 8 points, laid over
    // the rectangle the sprite is drawn in. False (points kept) when the sprite has no pixels.
    bool fitToSprite(const Sprite& sprite, Bounds2 drawnRect);
    // Fits to the picture drawn on the same object, if there is one.
    bool fitToImage();
    std::vector<Vec2> localOutline() const override;
};

}  // namespace engine

#pragma once
// What a zone without a shape of its own asks its object for: the rectangle the object
// takes up, and the picture a polygon zone fits itself to. Layout and drawing components
// answer it; physics knows nothing else of them.
#include "engine/core/math.hpp"

#include <optional>

namespace engine {

class Sprite;

class ShapeSource {
public:
    virtual ~ShapeSource() = default;
    // The object's size in local units, if this component gives one. When several do, the
    // highest shapeRank() wins (a layout rectangle over a picture's).
    virtual std::optional<Vec2> shapeSize() const = 0;
    virtual int shapeRank() const = 0;
    // The picture drawn and the local rectangle it is drawn in; none when this is no picture.
    virtual const Sprite* shapePicture(Bounds2& /*drawnRect*/) const { return nullptr; }
};

}  // namespace engine

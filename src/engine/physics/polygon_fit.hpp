#pragma once
// Fitting a convex outline to the opaque pixels of a picture.
#include "engine/core/math.hpp"
#include "engine/render/pixels.hpp"

#include <vector>

namespace engine {

// The convex hull of pixels with alpha above the threshold, in pixel units (x right, y down,
// pixel corners), counter-clockwise on screen; empty when no pixel is opaque.
std::vector<Vec2> opaqueHull(const Pixels& pixels, std::uint8_t alphaThreshold = 128);
// Removes the points that cost the least area until at most maxPoints remain.
std::vector<Vec2> reducePolygon(std::vector<Vec2> hull, std::size_t maxPoints = 8);
// Convex hull of any points (counter-clockwise in a y-up frame).
std::vector<Vec2> convexHull(std::vector<Vec2> points);
float polygonArea(const std::vector<Vec2>& poly);

}  // namespace engine

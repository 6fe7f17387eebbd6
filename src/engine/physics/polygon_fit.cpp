/*
 * Turns the alpha of a picture into a small convex polygon. opaqueHull collects the outermost
 * pixels of each row and passes their corners to convexHull; reducePolygon is a separate step for
 * callers that need a limit on points. No state is kept between calls.
 */
#include "engine/physics/polygon_fit.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace

// Monotone chain over sorted, distinct points: one side is built left to right, the other on the
// way back. Popping on a zero cross product drops collinear points, so (0,0), (1,0), (2,0) leaves
// only the two ends.
std::vector<Vec2> convexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vec2> hull(pts.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The way back ends on the starting point, so that repeat is cut.
    hull.resize(k - 1);
    return hull;
}

// Shoelace sum, signed: positive when counter-clockwise with y up, zero for an empty polygon.
float polygonArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

std::vector<Vec2> opaqueHull(const Pixels& px, std::uint8_t threshold) {
    std::vector<Vec2> edge;
    for (int y = 0; y < px.height; ++y) {
        // Pixels between the first and last of a row can't widen the hull.
        int first = -1, last = -1;
        for (int x = 0; x < px.width; ++x) {
            if (px.alphaAt(x, y) <= threshold) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        // Pixel corners, so a one-pixel picture still has an area.
        auto fy = static_cast<float>(y);
        edge.push_back({static_cast<float>(first), fy});
        edge.push_back({static_cast<float>(first), fy + 1});
        edge.push_back({static_cast<float>(last + 1), fy});
        edge.push_back({static_cast<float>(last + 1), fy + 1});
    }
    return convexHull(std::move(edge));
}

std::vector<Vec2> reducePolygon(std::vector<Vec2> p, std::size_t maxPoints) {
    while (p.size() > maxPoints && p.size() > 3) {
        std::size_t best = 0;
        float bestCost = INFINITY;
        for (std::size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // Twice the area of the corner triangle, which ranks the same; neighbours change after
            // each removal, so costs are recomputed.
            float cost = std::fabs(cross(a, b, c));
            if (cost < bestCost) bestCost = cost, best = i;
        }
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return p;
}

}  // namespace engine

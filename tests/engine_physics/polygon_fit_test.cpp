// Polygon zones fitted to a sprite's opaque outline.
#include "support/harness.hpp"
#include "support/presentation.hpp"

#include "engine/physics/polygon_fit.hpp"
#include "engine/physics/zone.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

bool convex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-3f) return false;
    }
    return true;
}

TEST(PolygonFit, TriangleSpriteGivesItsTriangle) {
    testing_support::Harness h;
    SceneObject& o = h.world->create("Ammo");
    auto& img = o.add<Image>();
    img.sprite = Sprite::fromFile(testing_support::testSprite("Triangle"));
    img.size = {200, 200};
    auto& zone = o.add<PolygonZone2D>();  // fits itself to the image when it wakes
    ASSERT_GE(zone.points.size(), 3u);
    EXPECT_LE(zone.points.size(), 8u);
    EXPECT_TRUE(convex(zone.points));
    // Apex up (y up), base along the bottom of the 200x200 rectangle.
    float top = -1e9f, bottom = 1e9f;
    for (Vec2 p : zone.points) top = std::max(top, p.y), bottom = std::min(bottom, p.y);
    EXPECT_NEAR(top, 100, 3);
    EXPECT_NEAR(bottom, -100, 3);
    EXPECT_NEAR(polygonArea(zone.points), 0.5f * 200 * 200, 0.05f * 20000);
    EXPECT_NEAR(zone.bounds().extents.x, 100, 3);
}

TEST(PolygonFit, RoundSpriteIsReducedToEightPoints) {
    testing_support::Harness h;
    SceneObject& o = h.world->create("Disc");
    auto& img = o.add<Image>();
    img.sprite = Sprite::fromFile(testing_support::testSprite("Disc"));
    img.size = {100, 100};
    auto& zone = o.add<PolygonZone2D>();
    EXPECT_EQ(zone.points.size(), 8u);
    EXPECT_TRUE(convex(zone.points));
    float circle = 3.14159f * 50 * 50;
    EXPECT_GT(polygonArea(zone.points), 0.85f * circle);  // an inscribed octagon keeps 90 %
    EXPECT_LE(polygonArea(zone.points), 1.01f * circle);

    // Refitting to another sprite replaces the outline.
    img.sprite = Sprite::fromFile(testing_support::testSprite("Triangle"));
    ASSERT_TRUE(zone.fitToImage());
    EXPECT_NEAR(polygonArea(zone.points), 0.5f * 100 * 100, 600);
}

TEST(PolygonFit, ReductionKeepsTheBiggestShape) {
    // A square with a barely-there bump loses the bump first.
    std::vector<Vec2> shape{{0, 0}, {10, 0}, {10, 10}, {5, 10.01f}, {0, 10}};
    auto reduced = reducePolygon(shape, 4);
    EXPECT_EQ(reduced.size(), 4u);
    EXPECT_NEAR(polygonArea(reduced), 100, 0.1);
    EXPECT_EQ(reducePolygon(shape, 8).size(), 5u);
    Pixels empty;
    empty.width = empty.height = 4;
    empty.rgba.assign(64, 0);
    EXPECT_TRUE(opaqueHull(empty).empty());
}

}  // namespace

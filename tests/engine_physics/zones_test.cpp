// Trigger zones on the frame loop: enter and exit as objects move, bodies that go with
// their objects, bounds in world coordinates.
#include "support/harness.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/zone.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes down every trigger event its object hears.
class Recorder : public Component {
public:
    void onTriggerEnter2D(SceneObject& other) override { events.push_back("enter " + other.name + at(other)); }
    void onTriggerExit2D(SceneObject& other) override { events.push_back("exit " + other.name + at(other)); }
    // Where the other object was when it was heard.
    static std::string at(const SceneObject& o) { return " @" + std::to_string(static_cast<int>(o.worldPosition().x)); }
    std::vector<std::string> events;
};

class Zones : public ::testing::Test {
protected:
    World& world() { return *h.world; }
    Physics2D& physics() { return *world().subsystem<Physics2D>(); }

    // A static box zone 100 wide at x = 500, listening.
    Recorder& selector() {
        SceneObject& z = world().create("Selector");
        z.localPosition = {500, 500, 0};
        z.add<BoxZone2D>().size = {100, 100};
        return z.add<Recorder>();
    }
    // A kinematic item with a 10-pixel circle, moved by code.
    SceneObject& item(const char* name, float x) {
        SceneObject& o = world().create(name);
        o.localPosition = {x, 500, 0};
        o.add<Body2D>().bodyType = BodyType::Kinematic;
        o.add<CircleZone2D>().radius = 10;
        return o;
    }
    testing_support::Harness h;
};

TEST_F(Zones, EnterAndExitOnceAsAnObjectMovesThrough) {
    Recorder& zone = selector();
    SceneObject& a = item("A", 300);
    for (int i = 0; i < 40; ++i) {
        a.localPosition.x += 10;
        h.step();
    }
    // Touching counts: in from the frame the circle reaches the box's edge, out on the first frame past it.
    ASSERT_EQ(zone.events.size(), 2u);
    EXPECT_EQ(zone.events[0], "enter A @440");
    EXPECT_EQ(zone.events[1], "exit A @570");
}

TEST_F(Zones, BothSidesHearAndOrderOfEntryIsKept) {
    Recorder& zone = selector();
    SceneObject& a = item("A", 470);
    SceneObject& b = item("B", 530);
    Recorder& ra = a.add<Recorder>();
    h.step();
    EXPECT_EQ(zone.events, (std::vector<std::string>{"enter A @470", "enter B @530"}));
    EXPECT_EQ(ra.events, (std::vector<std::string>{"enter Selector @500"}));
    (void)b;
}

TEST_F(Zones, EventsFollowTreeOrderNotCreationOrder) {
    Recorder& zone = selector();
    SceneObject& late = world().create("Late");
    SceneObject& early = world().create("Early");
    SceneObject& a = item("A", 470);
    SceneObject& b = item("B", 530);
    a.setParent(&late);
    b.setParent(&early);
    h.step();
    EXPECT_EQ(zone.events, (std::vector<std::string>{"enter A @470", "enter B @530"}));
    // Moving A's holder under B's puts A after B in the tree, and so in the events.
    a.setActive(false), b.setActive(false);
    h.step();
    late.setParent(&early);
    zone.events.clear();
    a.setActive(true), b.setActive(true);
    h.step();
    EXPECT_EQ(zone.events, (std::vector<std::string>{"enter B @530", "enter A @470"}));
}

TEST_F(Zones, ZonesWithoutBodiesIgnoreEachOther) {
    Recorder& zone = selector();
    SceneObject& other = world().create("Scenery");
    other.localPosition = {500, 500, 0};
    other.add<BoxZone2D>().size = {50, 50};
    h.step(3);
    EXPECT_TRUE(zone.events.empty());
}

TEST_F(Zones, DestroyedObjectsLeaveAndTakeTheirBody) {
    Recorder& zone = selector();
    SceneObject& a = item("A", 500);
    h.step();
    ASSERT_EQ(zone.events.size(), 1u);
    std::size_t bodies = physics().bodyCount();
    world().destroy(&a);
    h.step();
    EXPECT_EQ(zone.events.back(), "exit A @500");
    EXPECT_EQ(physics().bodyCount(), bodies - 1);
    h.step(2);
    EXPECT_EQ(zone.events.size(), 2u) << "no second exit";
}

TEST_F(Zones, DeactivatedObjectsLeaveAndComeBack) {
    Recorder& zone = selector();
    SceneObject& a = item("A", 500);
    h.step();
    a.setActive(false);
    h.step();
    a.setActive(true);
    h.step();
    EXPECT_EQ(zone.events, (std::vector<std::string>{"enter A @500", "exit A @500", "enter A @500"}));
}

TEST_F(Zones, ZonesFollowParentsAndScale) {
    SceneObject& parent = world().create("Holder");
    parent.localPosition = {100, 500, 0};
    parent.localScale = {2, 2, 1};
    SceneObject& child = world().create("Zone", &parent);
    child.localPosition = {10, 0, 0};
    auto& box = child.add<BoxZone2D>();
    box.size = {20, 10};
    Bounds2 b = box.bounds();
    EXPECT_FLOAT_EQ(b.center.x, 120);
    EXPECT_FLOAT_EQ(b.center.y, 500);
    EXPECT_FLOAT_EQ(b.extents.x, 20);
    EXPECT_FLOAT_EQ(b.extents.y, 10);
    auto& circle = child.add<CircleZone2D>();
    circle.radius = 5;
    EXPECT_NEAR(circle.bounds().extents.x, 10, 1e-3);

    // A scaled-up zone reaches an item it did not reach before.
    Recorder& rec = child.add<Recorder>();
    item("A", 160);
    h.step();
    EXPECT_TRUE(rec.events.empty());
    parent.localScale = {4, 4, 1};
    h.step();
    EXPECT_EQ(rec.events.size(), 1u);
}

TEST_F(Zones, ImpulsesAndGravityMoveDynamicBodies) {
    SceneObject& ball = world().create("Ball");
    ball.localPosition = {100, 1000, 0};
    auto& body = ball.add<Body2D>();
    body.mass = 2;
    body.gravityScale = 0;
    ball.add<CircleZone2D>().radius = 10;
    body.applyImpulse({10, 0});  // 10 kg m/s on 2 kg: 5 m/s, 500 px/s
    h.run(1.0f);
    EXPECT_NEAR(body.velocity().x, 5, 1e-3);
    EXPECT_NEAR(ball.worldPosition().x, 600, 10);
    EXPECT_NEAR(ball.worldPosition().y, 1000, 1e-3);

    body.gravityScale = 1;
    h.run(0.5f);
    EXPECT_LT(ball.worldPosition().y, 1000 - 0.5f * 9.81f * 0.25f * 100 * 0.9f);

    ball.setWorldPosition({300, 300, 0});  // moved by code: the body follows
    h.step();
    EXPECT_NEAR(ball.worldPosition().x, 300, 15);
}

}  // namespace

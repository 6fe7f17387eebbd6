#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "support/harness.hpp"
#include "test_components.hpp"

#include <gtest/gtest.h>

using engine::Ref;
using engine::SceneObject;
using engine::World;
using engine_test::journal;
using engine_test::Recorder;

namespace {

struct LifecycleTest : ::testing::Test {
    void SetUp() override { journal().clear(); }
    World world;
    Recorder& make(const std::string& label, SceneObject* parent = nullptr) {
        auto& obj = world.create(label, parent);
        auto& r = obj.add<Recorder>();
        r.label = label;
        journal().clear();  // awake ran inside add(), before the label was set
        return r;
    }
};

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateInTreeOrder) {
    auto& a = make("a");
    make("b", &a.object());
    world.step(0.1f);
    world.step(0.1f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.start", "a.update", "b.start", "b.update", "a.update",
                                                   "b.update"}));
}

TEST_F(LifecycleTest, InactiveObjectStartsOnItsFirstActiveFrame) {
    auto& r = make("a");
    r.object().setActive(false);
    journal().clear();
    world.step(0.1f);
    EXPECT_TRUE(journal().empty());
    r.object().setActive(true);
    world.step(0.1f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.enable", "a.start", "a.update"}));
}

TEST_F(LifecycleTest, InactiveParentHidesTheSubtree) {
    auto& parent = make("p");
    auto& child = make("c", &parent.object());
    parent.object().setActive(false);
    world.step(0.1f);
    EXPECT_EQ(child.updates, 0);
    EXPECT_FALSE(child.object().activeInHierarchy());
    EXPECT_TRUE(child.object().activeSelf());
}

// Switches an object off, or moves one under another, from its update on a chosen frame.
struct Switcher : engine::Component {
    Ref<SceneObject> target, under;
    int frame = 0, frames = 0;
    void update(float) override {
        if (++frames != frame) return;
        if (under) target->setParent(under.get());
        else target->setActive(false);
    }
};

TEST_F(LifecycleTest, AnObjectSwitchedOffMidFrameSkipsItsUpdateThatFrame) {
    struct Case {
        const char* what;
        bool move;
    };
    for (const Case& c : {Case{"switched off", false}, Case{"moved under a switched-off parent", true}}) {
        SCOPED_TRACE(c.what);
        World w;
        auto& switcher = w.create("s").add<Switcher>();
        auto& holder = w.create("h");
        auto& off = w.create("off");
        off.setActive(false);
        auto& late = w.create("late", &holder).add<Recorder>();
        switcher.frame = 3;  // by then the update list has been the same for frames
        switcher.target = c.move ? &late.object() : &holder;
        if (c.move) switcher.under = &off;
        for (int i = 0; i < 4; ++i) w.step(0.1f);
        EXPECT_EQ(late.updates, 2);
    }
}

TEST_F(LifecycleTest, AwakeRunsAtCreation) {
    auto& obj = world.create("x");
    obj.add<Recorder>();
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.awake"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    auto& parent = make("p");
    auto& child = make("c", &parent.object());
    Ref<SceneObject> parentRef(&parent.object()), childRef(&child.object());
    Ref<Recorder> recorder(&child);
    world.destroy(&parent.object());
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    EXPECT_TRUE(childRef->destroyed());
    world.step(0.1f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(journal(), (std::vector<std::string>{"c.destroy", "p.destroy"}));
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(LifecycleTest, TheDestroyedMarkFollowsMoves) {
    auto& doomed = world.create("doomed");
    auto& kept = world.create("kept");
    auto& child = world.create("child", &doomed);
    world.destroy(&doomed);
    EXPECT_TRUE(child.destroyed());
    EXPECT_TRUE(world.create("late", &doomed).destroyed());
    child.setParent(&kept);
    EXPECT_FALSE(child.destroyed());
    kept.setParent(&doomed);
    EXPECT_TRUE(child.destroyed());
}

// A panel rebuilt twice in one frame must keep only the second set of children.
class Panel : public engine::Component {
public:
    void rebuild(int n) {
        for (auto& ch : object().children()) object().world().destroy(ch.get());
        for (int i = 0; i < n; ++i) object().world().create("item", &object());
    }
    void update(float) override {
        rebuild(2);
        rebuild(3);
    }
};

TEST_F(LifecycleTest, RebuildingTwiceInAFrameLeavesOneSet) {
    auto& panel = world.create("panel").add<Panel>();
    world.step(0.1f);
    EXPECT_EQ(panel.object().childCount(), 3u);
    world.step(0.1f);
    EXPECT_EQ(panel.object().childCount(), 3u);
}

// Changing the tree from inside updates is safe: new objects run next frame, destroyed ones stop.
class Spawner : public engine::Component {
public:
    Ref<SceneObject> victim;
    void update(float) override {
        if (victim) object().world().destroy(victim.get());
        auto& o = object().world().create("spawned");
        o.add<Recorder>().label = "s";
    }
};

TEST_F(LifecycleTest, TreeChangesDuringUpdateAreSafe) {
    auto& spawner = world.create("spawner").add<Spawner>();
    Ref<SceneObject> victim(&make("v").object());
    spawner.victim = victim;
    world.step(0.1f);
    // The victim was marked before its turn, so it never updated, and went at the end of the
    // frame (so it is read through the journal, not the freed component); the new object waits.
    EXPECT_FALSE(victim);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "v.update"), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "s.update"), 0);
    world.step(0.1f);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "s.update"), 1);
}

TEST_F(LifecycleTest, FindByTagSkipsDestroyedObjects) {
    auto& a = world.create("a");
    a.tag = "GameController";
    auto& b = world.create("b", &a);
    b.tag = "GameController";
    EXPECT_EQ(world.findWithTag("GameController"), &a);
    world.destroy(&a);
    EXPECT_EQ(world.findWithTag("GameController"), nullptr);
    EXPECT_EQ(world.findWithTag("MainCamera"), nullptr);
}

// Answers are kept between asks; each step below changes what the first tagged object in
// tree order is, and the next ask must see it.
TEST_F(LifecycleTest, FindByTagFollowsObjectsMadeMovedAndDestroyedSinceTheLastAsk) {
    auto& first = world.create("first");
    auto& second = world.create("second");
    second.tag = "GameController";
    EXPECT_EQ(world.findWithTag("GameController"), &second);
    EXPECT_EQ(world.findWithTag("MainCamera"), nullptr);
    world.create("untagged", &first);
    EXPECT_EQ(world.findWithTag("GameController"), &second);

    auto& early = world.create("early", &first);  // made later, earlier in tree order
    early.tag = "GameController";
    EXPECT_EQ(world.findWithTag("GameController"), &early);
    auto& camera = world.create("camera");
    camera.tag = "MainCamera";
    EXPECT_EQ(world.findWithTag("MainCamera"), &camera);

    early.setParent(nullptr);  // now the last root
    EXPECT_EQ(world.findWithTag("GameController"), &second);
    world.destroy(&second);
    EXPECT_EQ(world.findWithTag("GameController"), &early);
    world.step(0.1f);
    EXPECT_EQ(world.findWithTag("GameController"), &early);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlacement) {
    auto& holder = world.create("holder");
    holder.localPosition = {100, 50, 0};
    holder.localScale = {2, 2, 1};
    holder.localRotation.z = 90;
    auto& item = world.create("item");
    item.localPosition = {300, 400, 5};
    item.setParent(&holder, true);
    engine::Vec3 p = item.worldPosition();
    EXPECT_NEAR(p.x, 300, 1e-3);
    EXPECT_NEAR(p.y, 400, 1e-3);
    EXPECT_NEAR(item.localScale.x, 0.5f, 1e-5);
    item.localScale = {1, 1, 1};  // "then sets its local scale to 1"
    EXPECT_NEAR(item.worldPosition().x, 300, 1e-3);
}

TEST(HandleTest, HandlesOfDeletedObjectsStayEmptyWhenTheSlotIsReused) {
    World world;
    auto& a = world.create("a");
    Ref<SceneObject> old(&a);
    world.destroy(&a);
    world.step(0.1f);
    auto& b = world.create("b");  // likely reuses a's slot
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<SceneObject>(&b).get(), &b);
}

}  // namespace

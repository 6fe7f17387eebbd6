// Presses go to the topmost active, visible element with a hit area; actions to buttons.
#include "support/harness.hpp"

#include "engine/ui/fade_panel.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A plain component with no hit area of its own. It hears presses through the HitArea on the same
// object.
class PressCounter : public Component {
public:
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
    int downs = 0, ups = 0;
};

// Every test gets a new fixture, and so an empty world with click counts at zero.
struct Presses : ::testing::Test {
    // The position is relative to the parent when there is one. The object owns the button, so the
    // reference lasts as long as the object does.
    Button& button(const char* name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& o = h.world->create(name, parent);
        o.localPosition = {pos.x, pos.y, 0};
        auto& b = o.add<Button>();
        b.size = size;
        return b;
    }
    testing_support::Harness h;
};

TEST_F(Presses, TheTopmostElementUnderThePointerTakesThePress) {
    Button& back = button("Back", {500, 500}, {400, 400});
    Button& front = button("Front", {500, 500}, {100, 100});
    Button& child = button("Child", {150, 0}, {50, 50}, &back.object());
    // The counts are running totals, not clicks per tap. Back spans x 300 to 700, Front 450 to
    // 550, and Child, at 500 + 150, spans 625 to 675. So 620 misses both Front and Child and lands
    // on Back.
    struct Case {
        Vec2 at;
        int back, front, child;
    } cases[] = {
        {{500, 500}, 0, 1, 0},  // both cover it: the later sibling is on top
        {{620, 500}, 1, 1, 0},
        {{650, 500}, 1, 1, 1},  // the child draws over its parent
        {{900, 900}, 1, 1, 1},  // nothing there
    };
    for (auto& c : cases) {
        h.tap(c.at);
        h.step();
        EXPECT_EQ(back.clicks(), c.back) << c.at.x;
        EXPECT_EQ(front.clicks(), c.front) << c.at.x;
        EXPECT_EQ(child.clicks(), c.child) << c.at.x;
    }
    // The same point went to Front in the first case. Now Back takes it, going from 1 to 2, and
    // Front stays at 1.
    back.object().sortOrder = 1;  // lifts the parent and its child over Front
    h.tap({500, 500});
    h.step();
    EXPECT_EQ(back.clicks(), 2);
    EXPECT_EQ(front.clicks(), 1);
}

TEST_F(Presses, HiddenFadedAndDisabledElementsLetPressesThrough) {
    Button& below = button("Below", {300, 300}, {200, 200});
    Button& above = button("Above", {300, 300}, {200, 200});
    // Above was made later and covers Below exactly, so every press that Below gets has passed
    // through Above.
    above.object().setActive(false);
    h.tap({300, 300});
    h.step();
    EXPECT_EQ(below.clicks(), 1);

    above.object().setActive(true);
    auto& panel = above.object().add<FadePanel>();
    panel.setOpacity(0);
    h.tap({300, 300});
    h.step();
    EXPECT_EQ(below.clicks(), 2) << "a panel faded out takes no presses";

    panel.setOpacity(1);
    // Disabled is not hidden: the button still takes the press but does not count a click, so
    // neither total moves.
    above.interactable = false;
    h.tap({300, 300});
    h.step();
    EXPECT_EQ(below.clicks(), 2) << "a disabled button still covers what is under it";
    EXPECT_EQ(above.clicks(), 0);
}

TEST_F(Presses, AllComponentsHearDownAndUpAndRotationCounts) {
    SceneObject& o = h.world->create("Item");
    o.localPosition = {500, 500, 0};
    // A quarter turn makes the 200 by 20 area span x 490 to 510 and y 400 to 600. The tap at (500,
    // 580) now hits and (580, 500) misses; without the rotation it would be the other way round.
    o.localRotation.z = 90;
    auto& area = o.add<HitArea>();
    area.size = {200, 20};  // turned upright by the rotation
    auto& counter = o.add<PressCounter>();
    h.tap({500, 580});
    h.step();
    EXPECT_EQ(counter.downs, 1);
    EXPECT_EQ(counter.ups, 1);
    h.tap({580, 500});
    h.step();
    EXPECT_EQ(counter.downs, 1);
    // Two presses in one frame are two presses.
    h.world->input().pushPointerDown({500, 500});
    h.world->input().pushPointerDown({500, 510});
    h.step();
    // One from the first tap and two from this frame. Only downs were pushed, so ups is left out.
    EXPECT_EQ(counter.downs, 3);
}

TEST_F(Presses, ActionsGoToTheTopmostButtonAnsweringThem) {
    Button& pause = button("Pause", {100, 1800}, {80, 80});
    pause.action = Action::Pause;
    // Made after Pause and so on top of it. The two don't overlap: an action goes by drawing
    // order, not by place.
    Button& resume = button("Resume", {540, 960}, {300, 100});
    resume.action = Action::Pause;
    int calls = 0;
    resume.onClick = [&] { ++calls; };
    h.press(Action::Pause);
    h.step();
    EXPECT_EQ(resume.clicks(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pause.clicks(), 0);
    // An inactive button is passed over, and the action falls to the next one that answers it.
    resume.object().setActive(false);
    h.press(Action::Pause);
    h.step();
    EXPECT_EQ(pause.clicks(), 1);
    h.press(Action::Back);
    h.step();
    EXPECT_EQ(pause.clicks() + resume.clicks(), 2) << "nobody answers Back";
}

// No size is set on the HitArea, so it falls back to the RectTransform. With the pivot at the
// bottom-left corner the rectangle runs from (0, 0) to (200, 100); centred, it would miss the
// first point and take the second.
TEST_F(Presses, HitAreasTakeTheirObjectsRectangle) {
    SceneObject& o = h.world->create("Panel");
    o.localPosition = {0, 0, 0};
    auto& rect = o.add<RectTransform>();
    rect.size = {200, 100};
    rect.pivot = {0, 0};
    o.add<HitArea>();
    EXPECT_TRUE(UiSystem::hitTest(*h.world, {150, 50}));
    EXPECT_FALSE(UiSystem::hitTest(*h.world, {-10, 50}));
}

TEST(Anchors, StretchAndPinAgainstTheParent) {
    testing_support::Harness h;
    SceneObject& parent = h.world->create("Parent");
    parent.localPosition = {540, 960, 0};
    parent.add<RectTransform>().size = {1000, 400};
    SceneObject& child = h.world->create("Child", &parent);
    auto& rect = child.add<RectTransform>();
    rect.size = {-40, -40};  // stretched, 20 in from every edge
    // With anchors at opposite corners the size is added to the parent's: 1000 - 40 and 400 - 40.
    // The inset is even, so the child stays centred.
    rect.setAnchors({0, 0}, {1, 1});
    rect.applyAnchors();
    EXPECT_EQ(rect.rectSize(), (Vec2{960, 360}));
    EXPECT_EQ(child.localPosition, (Vec3{0, 0, 0}));

    SceneObject& corner = h.world->create("Corner", &parent);
    // Set before the anchors are applied, this is the offset from the anchor. The parent's
    // top-right corner lies at (500, 200) from its centre, which gives (490, 190).
    corner.localPosition = {-10, -10, 0};
    auto& pin = corner.add<RectTransform>();
    pin.size = {20, 20};
    pin.setAnchors({1, 1}, {1, 1});
    pin.applyAnchors();
    EXPECT_EQ(corner.localPosition, (Vec3{490, 190, 0})) << "top-right corner, then the offset";
    pin.applyAnchors();
    EXPECT_EQ(corner.localPosition, (Vec3{490, 190, 0})) << "applying again does not add up";
}

}  // namespace

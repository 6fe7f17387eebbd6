#pragma once
// Keyboard and gamepad focus, the same on every screen: the controls it moves over are the
// ones a pointer could press right now (a card's backdrop hides what lies under it), so a
// new page or card gets it by having buttons. Tab and Shift+Tab go through them in reading
// order, the arrows (d-pad, stick) to the nearest one that way, Confirm presses the focused
// one. The ring shows from the first move until the pointer is used again; until then every
// key does what it did before (a Confirm goes to the card's Confirm button).
#include "engine/core/math.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

#include <array>
#include <vector>

namespace engine {

class HitArea;
class SceneObject;
class World;

// A control that Left and Right adjust instead of leaving (a slider): a component on the
// object of a hit area implements it, and that hit area takes the focus too.
class Steerable {
public:
    virtual ~Steerable() = default;
    virtual void steer(int step) = 0;
};

// The ring's look (the prefab "Prefabs/UI/Focus Ring"): four corners placed around the
// focused control's rectangle, `padding` outside it.
class FocusFrame : public Component {
public:
    float padding = 12;
    float cornerSize = 56;
    // Top left, top right, bottom left, bottom right.
    std::vector<Ref<SceneObject>> corners;

    void frame(Bounds2 worldRect);
};

class Focus {
public:
    static constexpr const char* RING = "Prefabs/UI/Focus Ring";
    using Taken = std::array<bool, static_cast<int>(Action::Count)>;
    // Where a press at a point of the screen would land (the UI system's hit test).
    using HitTest = HitArea* (*)(const World&, Vec2);

    // Takes this frame's focus moves and, while the ring is up, its Confirm; what it used
    // is marked in `taken`, so no button answers to it as well.
    void frame(World& world, const std::vector<Ref<HitArea>>& areas, HitTest hit, Taken& taken);

    // The focused control while the ring is up, else null.
    HitArea* current() const;
    bool shown() const { return shown_; }

    // The controls the focus can go to, in reading order (top to bottom, rows left to right).
    static std::vector<HitArea*> reachable(const World& world, const std::vector<Ref<HitArea>>& areas, HitTest hit);
    // Whether the focus can be on this control now.
    static bool canTake(const World& world, const HitArea& h, HitTest hit);
    // Where a hit area is on the screen.
    static Bounds2 worldRect(const HitArea& h);

private:
    void settle(const std::vector<HitArea*>& candidates);
    void press(World& world, const std::vector<Ref<HitArea>>& areas, HitTest hit, Taken& taken);
    void move(Action a, const std::vector<HitArea*>& candidates);
    void showRing(World& world);

    Ref<HitArea> current_;
    // Controls focused before a card covered them, latest last: closing the card comes back.
    std::vector<Ref<HitArea>> earlier_;
    bool shown_ = false;
    Ref<SceneObject> ring_;
    bool ringMissing_ = false;
};

}  // namespace engine

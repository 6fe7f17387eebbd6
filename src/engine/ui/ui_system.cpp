#include "engine/ui/ui_system.hpp"

#include "engine/ui/popup.hpp"

#include "engine/app/app.hpp"
#include "engine/ui/draw_order.hpp"
#include "engine/ui/hit_area.hpp"

#include <vector>

namespace engine {
namespace {

// Calls f for every enabled hit area in drawing order, with the object's group opacity.
template <class F>
void eachHitArea(const World& world, F&& f) {
    forEachInDrawOrder(world, [&](SceneObject& obj, float opacity) {
        if (opacity <= 0) return;  // a panel faded out takes no presses
        for (auto& c : obj.components())
            if (auto* h = dynamic_cast<HitArea*>(c.get()); h && h->enabled) f(*h);
    });
}

void deliver(SceneObject& obj, bool down) {
    std::vector<Ref<Component>> comps;
    for (auto& c : obj.components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c || !c->enabled) continue;
        if (down) c->onPointerDown();
        else c->onPointerUp();
    }
}

Button* topmostButton(const World& world, Action a) {
    Button* top = nullptr;
    eachHitArea(world, [&](HitArea& h) {
        auto* b = dynamic_cast<Button*>(&h);
        if (b && b->action == a && b->interactable) top = b;
    });
    return top;
}

}  // namespace

HitArea* UiSystem::hitTest(const World& world, Vec2 p) {
    HitArea* top = nullptr;
    eachHitArea(world, [&](HitArea& h) {
        if (h.containsWorld(p)) top = &h;
    });
    return top;
}

void UiSystem::beforeUpdate(World& world, float) {
    Input& in = world.input();
    for (Vec2 p : in.presses()) {
        HitArea* h = hitTest(world, p);
        pressed_ = h ? Ref<SceneObject>(&h->object()) : Ref<SceneObject>();
        if (!h) continue;
        ++delivered_;
        lastPressedPath_ = h->object().path();
        deliver(h->object(), true);
    }
    if (in.pointerUp() && pressed_) {
        if (SceneObject* obj = pressed_.get(); obj && !obj->destroyed()) deliver(*obj, false);
        pressed_.reset();
    }
    for (int i = 0; i < static_cast<int>(Action::Count); ++i) {
        auto a = static_cast<Action>(i);
        taken_[i] = false;
        if (!in.actionDown(a)) continue;
        if (Button* b = topmostButton(world, a)) {
            taken_[i] = true;
            b->click();
        }
    }
    // Back that no button took closes the card on top, as a phone's back key does.
    const auto back = static_cast<std::size_t>(Action::Back);
    if (!in.actionDown(Action::Back) || taken_[back]) return;
    Popup* top = Popup::firstOpen(world);
    if (top && top->closeButton && top->closeButton->interactable) {
        taken_[back] = true;
        top->closeButton->click();
    }
}

namespace {
[[maybe_unused]] const bool registered = [] {
    App::addSetup(100, [](World& w, const Options&) { w.addSubsystem(std::make_unique<UiSystem>()); });
    return true;
}();
}  // namespace

}  // namespace engine

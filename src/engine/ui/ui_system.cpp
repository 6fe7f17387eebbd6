#include "engine/ui/ui_system.hpp"

#include "engine/ui/popup.hpp"

#include "engine/scene/world_setups.hpp"
#include "engine/ui/draw_order.hpp"
#include "engine/ui/hit_area.hpp"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Where an object comes in the drawing order: from its root down, each level's sort order
// and place among its siblings (ties keep child order), so a lexicographic comparison is
// the drawing order and an ancestor comes before its descendants. Empty when it is not drawn.
using DrawKey = std::vector<std::pair<int, std::size_t>>;

std::size_t placeAmongSiblings(const SceneObject& obj) {
    const auto& siblings = obj.parent() ? obj.parent()->children() : obj.world().roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &obj) return i;
    return siblings.size();
}

bool drawnKey(const SceneObject& obj, DrawKey& key) {
    key.clear();
    for (const SceneObject* o = &obj; o; o = o->parent()) {
        if (o->destroyed() || !o->activeSelf()) return false;
        key.emplace_back(o->sortOrder, placeAmongSiblings(*o));
    }
    std::reverse(key.begin(), key.end());
    return true;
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

std::size_t componentIndex(const HitArea& h) {
    const auto& comps = h.object().components();
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == &h) return i;
    return comps.size();
}

}  // namespace

void UiSystem::componentAttached(Component& c) {
    if (auto* h = componentAs<HitArea>(c)) areas_.emplace_back(h);
}

template <class F>
HitArea* UiSystem::topmost(F&& wanted) {
    std::erase_if(areas_, [](const Ref<HitArea>& a) { return a.empty(); });
    HitArea* top = nullptr;
    DrawKey topKey, key;
    for (auto& ref : areas_) {
        HitArea* h = ref.get();
        if (!h->enabled || !wanted(*h) || !drawnKey(h->object(), key)) continue;
        // A panel faded out takes no presses.
        if (groupOpacity(h->object()) <= 0) continue;
        // Several areas on one object: the last in component order, as drawn.
        key.emplace_back(0, componentIndex(*h));
        if (top && key < topKey) continue;
        top = h;
        std::swap(topKey, key);
    }
    return top;
}

std::vector<HitArea*> UiSystem::focusable(const World& world) {
    auto* ui = world.subsystem<UiSystem>();
    return ui ? Focus::reachable(world, ui->areas_, &UiSystem::hitTest) : std::vector<HitArea*>{};
}

HitArea* UiSystem::hitTest(const World& world, Vec2 p) {
    auto* ui = world.subsystem<UiSystem>();
    return ui ? ui->topmost([&](HitArea& h) { return h.containsWorld(p); }) : nullptr;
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
    taken_.fill(false);
    std::erase_if(areas_, [](const Ref<HitArea>& a) { return a.empty(); });
    focus_.frame(world, areas_, &UiSystem::hitTest, taken_);
    // Back first: an Escape (or B) that closed a card is not also the pause toggle.
    const auto give = [&](Action a) {
        const auto i = static_cast<std::size_t>(a);
        if (!in.actionDown(a) || taken_[i]) return;
        auto answers = [a](HitArea& h) {
            auto* b = dynamic_cast<Button*>(&h);
            return b && b->action == a && b->interactable;
        };
        if (auto* b = static_cast<Button*>(topmost(answers))) {
            taken_[i] = true;
            b->click();
        }
    };
    give(Action::Back);
    if (taken_[static_cast<std::size_t>(Action::Back)]) taken_[static_cast<std::size_t>(Action::Pause)] = true;
    for (Action a : {Action::Take, Action::Pause, Action::Confirm}) give(a);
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
    WorldSetups::add(100, [](World& w, const Options&) { w.addSubsystem(std::make_unique<UiSystem>()); });
    return true;
}();
}  // namespace

}  // namespace engine

/*
 * Walks the active objects depth first, each parent before its children, and hands the callback
 * each object with the opacity gathered from the fade panels on and above it. Siblings go by
 * sortOrder. An inactive or destroyed object takes its whole subtree out of the walk.
 */
#include "engine/ui/draw_order.hpp"

#include "engine/scene/world.hpp"
#include "engine/ui/fade_panel.hpp"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

template <class List>
std::vector<SceneObject*> sorted(const List& list) {
    std::vector<SceneObject*> out;
    out.reserve(list.size());
    bool anyOrder = false;
    for (auto& o : list) {
        if (o->destroyed() || !o->activeSelf()) continue;
        out.push_back(o.get());
        anyOrder |= o->sortOrder != 0;
    }
    // When every sortOrder is 0 the list order already holds; equal orders keep it after sorting
    // too.
    if (anyOrder)
        std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

float panelAlpha(const SceneObject& obj) {
    float a = 1;
    for (auto& c : obj.components())
        if (auto* p = componentAs<FadePanel>(c.get()); p && p->enabled) a *= p->alpha;
    return a;
}

void visit(SceneObject& obj, float opacity, const std::function<void(SceneObject&, float)>& f) {
    float a = opacity * panelAlpha(obj);
    f(obj, a);
    if (obj.childCount() == 0) return;
    for (SceneObject* ch : sorted(obj.children())) visit(*ch, a, f);
}

}  // namespace

// The given opacity stands for everything above root; root's own panels are multiplied in by
// visit().
void forEachInDrawOrder(SceneObject& root, float opacity, const std::function<void(SceneObject&, float)>& f) {
    if (root.destroyed() || !root.activeSelf()) return;
    visit(root, opacity, f);
}

void forEachInDrawOrder(const World& world, const std::function<void(SceneObject&, float)>& f) {
    for (SceneObject* r : sorted(world.roots())) visit(*r, 1.0f, f);
}

float groupOpacity(const SceneObject& obj) {
    float a = 1;
    // Starts with obj itself, as visit() does: a panel at 0.5 inside another at 0.5 gives 0.25.
    for (const SceneObject* o = &obj; o; o = o->parent()) a *= panelAlpha(*o);
    return a;
}

}  // namespace engine

/*
 * Keeps the object tree: a parent owns its children, the SceneTree owns the roots. World
 * transforms and the effective active state are worked out from the ancestors on each call, while
 * the inherited destroyed mark is stored and must be refreshed after a move. Changes of the
 * effective active state end in notifyActive, whose component hooks may change the tree again.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/scene/scene_tree.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Applies o first, then this, so parent * child gives world space: a parent at x 10 with scale 2
// puts a child at x 3 on 2 * 3 + 10 = 16.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    if (det == 0.0f) return {1, 0, 0, 1, -tx, -ty, -tz};  // degenerate scale: undo the offset only
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset goes back through the inverted 2x2 part: for scale 2 and tx 10 it becomes -5, so
    // 16 maps to 16 * 0.5 - 5 = 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
}

SceneObject::SceneObject(World& world, SceneTree& tree, std::string n)
    : name(std::move(n)), world_(&world), tree_(&tree) {}

SceneObject::~SceneObject() {
    // Children first, then own components, so handles to the subtree empty bottom-up.
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::find(std::string_view path) const {
    if (path.empty() || path == ".") return const_cast<SceneObject*>(this);
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& ch : children_) {
        if (ch->name != head) continue;
        if (slash == std::string_view::npos) return ch.get();
        // Siblings may share a name, so a dead end under one goes on to the next with that name.
        if (auto* found = ch->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

// Hands ownership to the caller but leaves parent_ as it was, so the caller must set it; dropping
// the result deletes the subtree.
std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& list = parent_ ? parent_->children_ : tree_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    auto self = std::move(*it);
    list.erase(it);
    ++tree_->treeVersion_;
    // The update list stays good: it holds handles, and a deleted object's read empty.
    return self;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (auto* p = newParent; p; p = p->parent_)
        if (p == this) return;  // never under one's own subtree
    // The old active state and world placement must be read while the old parent is still linked;
    // after the move they would come from the new one.
    bool wasActive = activeInHierarchy();
    Affine2 world = worldMatrix();
    float worldRot = worldRotationZ();
    Vec2 worldScl = worldScale();
    auto self = detach();
    if (!self) return;
    parent_ = newParent;
    (newParent ? newParent->children_ : tree_->roots_).push_back(std::move(self));
    tree_->updateListStale_ = true;
    ++tree_->moveVersion_;
    if (keepWorld) {
        Affine2 parentWorld = newParent ? newParent->worldMatrix() : Affine2{};
        localPosition = parentWorld.inverse().apply({world.tx, world.ty, world.tz});
        float parentRot = newParent ? newParent->worldRotationZ() : 0.0f;
        Vec2 parentScl = newParent ? newParent->worldScale() : Vec2{1, 1};
        // Angles add up along the chain, so they subtract here: a world angle of 90 under a parent
        // at 30 leaves 60.
        localRotation.z = worldRot - parentRot;
        // A parent scale of zero cannot be divided by, so the world scale becomes the local one.
        localScale.x = parentScl.x != 0 ? worldScl.x / parentScl.x : worldScl.x;
        localScale.y = parentScl.y != 0 ? worldScl.y / parentScl.y : worldScl.y;
    }
    refreshDoomed();
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) notifyActive(nowActive);
}

Affine2 SceneObject::localMatrix() const {
    float r = localRotation.z * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y,
            localPosition.x,  localPosition.y,  localPosition.z};
}

Affine2 SceneObject::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 SceneObject::worldPosition() const {
    Affine2 m = worldMatrix();
    return {m.tx, m.ty, m.tz};
}

void SceneObject::setWorldPosition(Vec3 p) {
    localPosition = parent_ ? parent_->worldMatrix().inverse().apply(p) : p;
}

float SceneObject::worldRotationZ() const {
    return (parent_ ? parent_->worldRotationZ() : 0.0f) + localRotation.z;
}

Vec2 SceneObject::worldScale() const {
    Vec2 s{localScale.x, localScale.y};
    if (!parent_) return s;
    Vec2 p = parent_->worldScale();
    return {s.x * p.x, s.y * p.y};
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    bool was = activeInHierarchy();
    active_ = active;
    tree_->updateListStale_ = true;
    bool now = activeInHierarchy();
    // Under an inactive ancestor both values are false, so only the flag changes and no hook runs.
    if (was != now) notifyActive(now);
}

void SceneObject::notifyActive(bool nowActive) {
    // Copy handles first: a hook may change the tree.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        // An earlier hook may have deleted this component, and one that has not awoken gets no
        // hooks.
        if (!c || !c->awoken_) continue;
        nowActive ? c->onEnable() : c->onDisable();
    }
    std::vector<Ref<SceneObject>> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    // A child switched off itself stays inactive either way, so its subtree is skipped.
    for (auto& ref : kids)
        if (auto* ch = ref.get(); ch && ch->active_) ch->notifyActive(nowActive);
}

void SceneObject::refreshDoomed() {
    bool now = destroyed_ || (parent_ && parent_->doomed_);
    // An unchanged mark means the children already agree with it, so the walk can stop here.
    if (now == doomed_) return;
    doomed_ = now;
    for (auto& ch : children_) ch->refreshDoomed();
}

bool SceneObject::persistent() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    for (auto& ref : tree_->persistent_)
        if (ref.get() == root) return true;
    return false;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    // The reference is taken before the move empties c, and the owner is set before componentAdded
    // sees the component.
    Component& ref = *c;
    components_.push_back(std::move(c));
    tree_->componentAdded(ref);
}

World& Component::world() const { return owner_->world(); }

}  // namespace engine

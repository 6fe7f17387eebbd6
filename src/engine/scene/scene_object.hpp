#pragma once
// A placed element of the scene: transform, parent and ordered children, components.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/component_cast.hpp"
#include "engine/scene/handle.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SceneTree;
class World;

// A 2D affine transform (y up) with a depth that only adds up.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 inverse() const;
};

class SceneObject : public Handled {
public:
    // Made by World::create, which hands its tree part along with itself.
    SceneObject(World& world, SceneTree& tree, std::string name = "Object");
    ~SceneObject() override;

    std::string name;
    std::string tag;
    // Local placement relative to the parent. Rotation is Euler degrees; 2D uses z.
    Vec3 localPosition;
    Vec3 localRotation;
    Vec3 localScale{1, 1, 1};
    // Draw order among siblings: higher draws later (on top); ties keep child order.
    int sortOrder = 0;

    World& world() const { return *world_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Finds a descendant by a path of names separated by '/'.
    SceneObject* find(std::string_view path) const;
    // A path of names from the scene root, for messages.
    std::string path() const;

    // Moves the object under another parent (nullptr: the scene root) at the end of its
    // children; keepWorld keeps its world position, rotation and scale.
    void setParent(SceneObject* parent, bool keepWorld = true);

    Affine2 localMatrix() const;
    Affine2 worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    float worldRotationZ() const;
    Vec2 worldScale() const;
    Vec3 toWorld(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 toLocal(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Marked by World::destroy (itself or an ancestor); it goes away at the end of the frame.
    bool destroyed() const { return doomed_; }
    bool persistent() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    void attach(std::unique_ptr<Component> c);

    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = componentAs<T>(c.get())) return t;
        return nullptr;
    }
    // First T on this object or any descendant, depth first (inactive ones included).
    template <class T>
    T* getInChildren() const {
        if (auto* t = get<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->getAllInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    void notifyActive(bool nowActive);
    std::unique_ptr<SceneObject> detach();
    // Recomputes the inherited destroyed mark of this subtree (after a mark or a move).
    void refreshDoomed();

    World* world_;
    SceneTree* tree_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;  // marked itself
    bool doomed_ = false;     // marked itself or under a marked ancestor: an O(1) check per visit
};

}  // namespace engine

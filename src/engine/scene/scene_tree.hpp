#pragma once
// The part of the world its objects change themselves: the roots of the tree, the roots kept
// across scenes, and the versions and flag that say a cached tree order is stale. Objects
// reach the world's tree through this part only, so an object needs no world header.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/handle.hpp"

namespace engine {

class Component;
class SceneObject;

class SceneTree {
public:
    // A component was attached to one of the tree's objects.
    virtual void componentAdded(Component& c) = 0;

protected:
    SceneTree() = default;
    ~SceneTree() = default;
    friend class SceneObject;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Ref<SceneObject>> persistent_;
    // The components to update are collected again before the next frame.
    bool updateListStale_ = true;
    std::uint64_t treeVersion_ = 0;
    std::uint64_t moveVersion_ = 0;
};

}  // namespace engine

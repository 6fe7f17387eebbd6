#pragma once
// The order the screen is built in: roots, then children over parents, siblings by sort
// order (ties keep child order). Inactive subtrees are skipped; fade panels multiply.
#include "engine/scene/scene_object.hpp"

#include <functional>

namespace engine {

class World;

// Calls f(object, groupOpacity) for every active object in drawing order.
void forEachInDrawOrder(const World& world, const std::function<void(SceneObject&, float)>& f);
// The same for one subtree, starting with the given group opacity.
void forEachInDrawOrder(SceneObject& root, float opacity, const std::function<void(SceneObject&, float)>& f);

// The combined opacity of the fade panels on the object and its ancestors.
float groupOpacity(const SceneObject& obj);

}  // namespace engine

#pragma once
// Placing a copy of a template under a holder: the copy takes the template's own placement
// inside the holder and a local scale of 1. Pictures are authored around their own origin,
// so a copy made at the scene root and moved keeping world would sit at the screen's corner.
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace placement {

// The new copy, or null when there is no template.
inline engine::SceneObject* placeUnder(const engine::TemplatePtr& t, engine::SceneObject& holder) {
    engine::SceneObject* copy = engine::instantiate(holder.world(), t, &holder);
    if (copy) copy->localScale = {1, 1, 1};
    return copy;
}

// Moves an existing object under a holder, keeping where it is on screen, at local scale 1.
inline void moveUnder(engine::SceneObject& obj, engine::SceneObject& holder) {
    obj.setParent(&holder, true);
    obj.localScale = {1, 1, 1};
}

// Empties a holder (its children go at the end of the frame); an empty handle does nothing.
inline void clearChildren(const engine::Ref<engine::SceneObject>& holder) {
    if (!holder) return;
    for (auto& child : holder->children()) holder->world().destroy(child.get());
}

}  // namespace placement

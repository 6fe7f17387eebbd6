/*
 * Keeps a row of pips in step with a life count by adding or destroying just the difference at its
 * end. The list mirrors the pips that stand, and its size gives the next one's place.
 */
#include "hud/group_health_script.hpp"

#include <algorithm>
#include <string>

#include "catalogue/pool_object_util.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "widgets/placement.hpp"

void GroupHealthScript::Clear() {
    placement::clearChildren(object());
    list.clear();
}

void GroupHealthScript::SetHealthUI(int total) {
    total = std::max(std::min(total, 3), 0);
    while (static_cast<int>(list.size()) > total) {
        world().destroy(list.back().get());
        list.pop_back();
    }
    while (static_cast<int>(list.size()) < total) {
        engine::SceneObject* pip = placement::placeUnder(
            PoolObjectUtil::createObject(std::string(sPrefabHealth)), object());
        // A missing pip template shows nothing rather than looping for ever.
        if (!pip) return;
        // The size is read before the new pip is added, so at a spacing of 90 the pips stand at 0,
        // 90 and 180.
        pip->localPosition = {spacing * static_cast<float>(list.size()), 0, 0};
        list.emplace_back(pip);
    }
}

BREW_COMPONENT(GroupHealthScript, "GroupHealthScript") {
    type.field("spacing", &GroupHealthScript::spacing);
}

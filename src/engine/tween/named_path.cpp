/*
 * Looks up a route by name among the world's active objects and registers the component's fields
 * under their data names.
 */
#include "engine/tween/named_path.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"

namespace engine {

std::vector<Vec3> NamedPath::find(const World& world, std::string_view name) {
    const NamedPath* found = nullptr;
    world.forEachObject([&](SceneObject& obj) {
        // forEachObject cannot be stopped early, so later objects are skipped here and the first
        // match stays.
        if (found || !obj.activeInHierarchy()) return;
        if (auto* p = obj.get<NamedPath>(); p && p->pathName == name) found = p;
    });
    if (!found) {
        log::warn("no path named \"{0}\" in the scene", name);
        return {};
    }
    return found->nodes;
}

BREW_COMPONENT(NamedPath, "NamedPath") {
    type.field("pathName", &NamedPath::pathName).field("nodes", &NamedPath::nodes);
}

}  // namespace engine

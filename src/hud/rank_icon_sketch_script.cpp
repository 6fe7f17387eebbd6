/*
 * Draws a rank as a badge under a container: SetRank clears out what hangs there before it places
 * the new copy, so badges don't pile up over repeated calls.
 */
#include "hud/rank_icon_sketch_script.hpp"

#include "catalogue/pool_object_util.hpp"
#include "engine/scene/registry.hpp"
#include "widgets/placement.hpp"

void RankIconSketchScript::awake() {
    // A container wired in the scene wins over this fallback.
    if (!container) container = engine::Ref<engine::SceneObject>(&object());
}

void RankIconSketchScript::SetRank(const Rank* r) {
    rank = r;
    if (!container) return;
    placement::clearChildren(container);
    if (!r || r->sPrefabSketch.empty()) return;
    if (auto badge = PoolObjectUtil::createObject(r->sPrefabSketch))
        placement::placeUnder(badge, *container);
}

BREW_COMPONENT(RankIconSketchScript, "RankIconSketchScript") {
    type.field("container", &RankIconSketchScript::container);
}

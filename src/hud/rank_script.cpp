/*
 * Shows one rank in one of two ways picked by useText: a label's text, or a badge that replaces
 * what the container held.
 */
#include "hud/rank_script.hpp"

#include "catalogue/pool_object_util.hpp"
#include "engine/scene/registry.hpp"
#include "engine/ui/animator.hpp"
#include "widgets/placement.hpp"

namespace {
// Text mode asks this too, so a rank without a usable template blanks the label instead of showing
// its name.
bool hasBadge(const Rank* r) {
    return r && !r->sPrefab.empty() && PoolObjectUtil::createObject(r->sPrefab) != nullptr;
}
}  // namespace

void RankScript::SetRank(const Rank* r) {
    rank = r;
    if (useText) {
        if (!text) return;
        text->setText(hasBadge(r) ? r->name : "");
        return;
    }
    if (!container) return;
    placement::clearChildren(container);
    if (hasBadge(r)) placement::placeUnder(PoolObjectUtil::createObject(r->sPrefab), *container);
}

void RankScript::Show() {
    if (useText) return;
    // The animator is looked up on this object, not on the container.
    if (auto* animator = object().get<engine::Animator>()) animator->setTrigger("In");
}

BREW_COMPONENT(RankScript, "RankScript") {
    type.field("useText", &RankScript::useText)
        .field("text", &RankScript::text)
        .field("container", &RankScript::container);
}

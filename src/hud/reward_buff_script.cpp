/*
 * Empties the reward slot, then hangs the new buff's picture in it.
 */
#include "hud/reward_buff_script.hpp"

#include "catalogue/pool_object_util.hpp"
#include "engine/scene/registry.hpp"
#include "widgets/placement.hpp"

void RewardBUffScript::SetBuff(const Buff* buff) {
    if (!buffBg) return;
    placement::clearChildren(buffBg);
    if (!buff || buff->sPrefab.empty()) return;
    // Any offset the picture brings along is dropped, so it sits at buffBg's own origin.
    if (auto* picture = placement::placeUnder(PoolObjectUtil::createObject(buff->sPrefab), *buffBg))
        picture->localPosition = {0, 0, 0};
}

BREW_COMPONENT(RewardBUffScript, "RewardBUffScript") {
    type.field("buffBg", &RewardBUffScript::buffBg);
}

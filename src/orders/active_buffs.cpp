/*
 * Holds one entry per buff and lets play use it up: rewards merge in, hits take charges and the
 * clock takes seconds. What counts as usable is decided by buff_kinds from the buff's kind and
 * what it has left. Spent entries stay in the map, so a later reward tops them up.
 */
#include "orders/active_buffs.hpp"

#include "orders/buff_kinds.hpp"

namespace {
BuffKind kindOf(Buff::TYPE buff) {
    return Buff::Get(buff).traits.kind;
}
}  // namespace

const ActiveBuff& ActiveBuffs::Apply(const ActiveBuff& reward) {
    // A new entry starts with nothing, so the merge below adds the reward exactly once in both
    // cases.
    auto [entry, inserted] = buffs_.try_emplace(reward.buff, ActiveBuff(reward.buff));
    entry->second.Merge(reward);
    return entry->second;
}

const ActiveBuff* ActiveBuffs::AbsorbHit() {
    for (auto& [type, buff] : buffs_) {
        if (!buff_kinds::AbsorbsHit(kindOf(type), buff)) continue;
        --buff.stack;
        return &buff;
    }
    return nullptr;
}

bool ActiveBuffs::SpendClock(float dt) {
    bool slowed = false;
    for (auto& [type, buff] : buffs_) {
        if (!buff_kinds::SlowsClock(kindOf(type), buff)) continue;
        // The last frame can take this below zero, which still counts as run out.
        buff.stackTime -= dt;
        slowed = true;
    }
    return slowed;
}

bool ActiveBuffs::InForce(Buff::TYPE buff) const {
    const ActiveBuff* entry = Find(buff);
    return entry && buff_kinds::InForce(kindOf(buff), *entry);
}

const ActiveBuff* ActiveBuffs::Find(Buff::TYPE buff) const {
    auto it = buffs_.find(buff);
    return it == buffs_.end() ? nullptr : &it->second;
}

ActiveBuff* ActiveBuffs::Find(Buff::TYPE buff) {
    auto it = buffs_.find(buff);
    return it == buffs_.end() ? nullptr : &it->second;
}

bool ActiveBuffs::SlowingClock() const {
    for (const auto& [type, buff] : buffs_)
        if (buff_kinds::SlowsClock(kindOf(type), buff)) return true;
    return false;
}

#pragma once
// The buffs in force in one game, keyed by buff: the one place that answers whether a buff
// is in force, how much it has left, whether it takes a hit and whether it slows the clock.
// No drawing, no sound.
#include <cstddef>
#include <map>

#include "catalogue/buff.hpp"
#include "orders/active_buff.hpp"

class ActiveBuffs {
  public:
    // Keyed by buff, so buffs are asked in the table's order (a guard before a combo).
    using Map = std::map<Buff::TYPE, ActiveBuff>;

    // Merges a reward into the entry of its buff (made when missing); returns that entry.
    const ActiveBuff& Apply(const ActiveBuff& reward);
    // The first buff that takes the hit spends one charge on it; null when none does.
    const ActiveBuff* AbsorbHit();
    // Spends dt of every buff slowing the clock; true when the clock runs slow this frame
    // (once, however many buffs slow it).
    bool SpendClock(float dt);
    bool InForce(Buff::TYPE buff) const;
    // The entry of that buff, in force or used up; null when it is not there.
    const ActiveBuff* Find(Buff::TYPE buff) const;
    ActiveBuff* Find(Buff::TYPE buff);
    bool SlowingClock() const;
    void Clear() { buffs_.clear(); }

    bool empty() const { return buffs_.empty(); }
    std::size_t size() const { return buffs_.size(); }
    Map::const_iterator begin() const { return buffs_.begin(); }
    Map::const_iterator end() const { return buffs_.end(); }

  private:
    Map buffs_;
};

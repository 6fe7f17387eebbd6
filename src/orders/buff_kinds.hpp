#pragma once
// What each kind of buff does with its charges and its seconds. A buff of an existing kind
// is a row of the buff table; a new behaviour is a new kind here.
#include "catalogue/buff.hpp"
#include "orders/active_buff.hpp"

namespace buff_kinds {

// Whether a buff of this kind still acts with what it has left.
bool InForce(BuffKind kind, const ActiveBuff& buff);
// Whether a buff of this kind has charges that hits use up.
bool TakesHits(BuffKind kind);
// Whether it would take a hit now (and spend one charge on it).
bool AbsorbsHit(BuffKind kind, const ActiveBuff& buff);
// Whether it slows the order clock now (spending its seconds while it does).
bool SlowsClock(BuffKind kind, const ActiveBuff& buff);

}  // namespace buff_kinds

/*
 * Decides from a buff's kind and its remaining charges and seconds what it can still do. The hit
 * and clock checks both build on InForce, so a combo with two charges but no seconds left neither
 * absorbs a hit nor slows the clock.
 */
#include "orders/buff_kinds.hpp"

namespace buff_kinds {

bool InForce(BuffKind kind, const ActiveBuff& buff) {
    switch (kind) {
        case BuffKind::shield:
            return buff.stack >= 1;
        case BuffKind::slow_clock:
            return buff.stackTime > 0;
        // A combo holds only while it has both a charge and time left.
        case BuffKind::combo:
            return buff.stack >= 1 && buff.stackTime > 0;
        case BuffKind::none:
            break;
    }
    return false;
}

bool TakesHits(BuffKind kind) {
    return kind == BuffKind::shield || kind == BuffKind::combo;
}

bool AbsorbsHit(BuffKind kind, const ActiveBuff& buff) {
    return TakesHits(kind) && InForce(kind, buff);
}

bool SlowsClock(BuffKind kind, const ActiveBuff& buff) {
    return (kind == BuffKind::slow_clock || kind == BuffKind::combo) && InForce(kind, buff);
}

}  // namespace buff_kinds

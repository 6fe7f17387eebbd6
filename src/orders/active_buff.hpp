#pragma once
// A buff in force (or paid by an order): guard charges and seconds of slowed time.
#include <cstdint>

#include "catalogue/buff.hpp"

struct ActiveBuff {
    ActiveBuff() = default;
    explicit ActiveBuff(Buff::TYPE buff) : buff(buff) {}

    // Stacks and times add up when the same kind is granted again.
    void Merge(const ActiveBuff& abuff) {
        stack += abuff.stack;
        stackTime += abuff.stackTime;
    }

    Buff::TYPE buff = Buff::PROTECTION;
    // Hits it can still absorb (guard and combo).
    std::int32_t stack = 0;
    // Seconds it can still slow the order timer (time slow and combo).
    float stackTime = 0.0f;
};

/*
 * Maps a tween's linear progress to eased progress and turns curve names from data into Ease
 * values. The in-curves and the outgoing bounce are written as formulas; the other out and in-out
 * curves are derived from the in-curves by mirroring. The entry point settles both ends before it
 * picks a curve, so a finished tween lands exactly on 1 whatever rounding the formulas have.
 */
#include "engine/tween/easing.hpp"

#include <cmath>
#include <cstring>
#include <iterator>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal steepness, each shifted to its own centre and raised so neighbours meet
// at 1. At t = 0.5 the second applies: t becomes about -0.045, giving 0.0156 + 0.75 = 0.766.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // The comma makes the shift of t happen before the square is taken.
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// A half-size in-curve, then its mirror. With inQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
float inOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power is still about 0.001 at t = 0, so zero is answered separately.
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
// Keeps rounding from putting a negative number under the root.
float inCirc(float t) { return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t)); }
// Dips below 0 before rising, about -0.088 at t = 0.5, so callers must accept values outside [0,
// 1].
float inBack(float t) {
    constexpr float s = 1.70158f;
    return t * t * ((s + 1) * t - s);
}
float inBounce(float t) { return 1 - outBounce(1 - t); }
float inElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float out(float (*in)(float), float t) { return 1 - in(1 - t); }

}  // namespace

float ease(Ease e, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return inQuad(t);
        case Ease::OutQuad: return out(inQuad, t);
        case Ease::InOutQuad: return inOut(inQuad, t);
        case Ease::InCubic: return inCubic(t);
        case Ease::OutCubic: return out(inCubic, t);
        case Ease::InOutCubic: return inOut(inCubic, t);
        case Ease::InQuart: return inQuart(t);
        case Ease::OutQuart: return out(inQuart, t);
        case Ease::InOutQuart: return inOut(inQuart, t);
        case Ease::InQuint: return inQuint(t);
        case Ease::OutQuint: return out(inQuint, t);
        case Ease::InOutQuint: return inOut(inQuint, t);
        case Ease::InSine: return inSine(t);
        case Ease::OutSine: return out(inSine, t);
        case Ease::InOutSine: return inOut(inSine, t);
        case Ease::InExpo: return inExpo(t);
        case Ease::OutExpo: return out(inExpo, t);
        case Ease::InOutExpo: return inOut(inExpo, t);
        case Ease::InCirc: return inCirc(t);
        case Ease::OutCirc: return out(inCirc, t);
        case Ease::InOutCirc: return inOut(inCirc, t);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return out(inBack, t);
        case Ease::InOutBack: return inOut(inBack, t);
        case Ease::InBounce: return inBounce(t);
        // inBounce is itself the mirror of this curve, so it is called directly.
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOut(inBounce, t);
        case Ease::InElastic: return inElastic(t);
        case Ease::OutElastic: return out(inElastic, t);
        case Ease::InOutElastic: return inOut(inElastic, t);
    }
    return t;
}

// The match is exact, and a name's index becomes the enum value, so the table must keep the order
// of Ease: "InOutCirc" is entry 21 in both. `name` must not be null; `known` may be.
Ease easeFromName(const char* name, bool* known) {
    static const char* names[] = {
        "Linear",    "InQuad",    "OutQuad",    "InOutQuad",   "InCubic",    "OutCubic",
        "InOutCubic", "InQuart",  "OutQuart",   "InOutQuart",  "InQuint",    "OutQuint",
        "InOutQuint", "InSine",   "OutSine",    "InOutSine",   "InExpo",     "OutExpo",
        "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc",   "InBack",     "OutBack",
        "InOutBack", "InBounce",  "OutBounce",  "InOutBounce", "InElastic",  "OutElastic",
        "InOutElastic"};
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
        if (std::strcmp(names[i], name) != 0) continue;
        if (known) *known = true;
        return static_cast<Ease>(i);
    }
    if (known) *known = false;
    return Ease::Linear;
}

}  // namespace engine

// The cauldron's answer to a tap: a pop and sparkles for a right ingredient, rising notes
// along a streak; a red flash, a cross and a shake for a wrong one.
#include <cmath>

#include "engine/audio/sounds.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "feel/effects.hpp"
#include "feel/juice.hpp"
#include "progress/motion.hpp"

namespace feel {
namespace {

constexpr float kPi = 3.14159265f;
// A major scale upwards: the note a streak's n-th right ingredient plays, in semitones.
constexpr int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12};

void sparkles(Scatter& scatter, engine::SceneObject& layer, engine::Vec3 where, int count, float reach) {
    const bool calm = reduceMotion(layer.world());
    for (int i = 0; i < count; ++i) {
        float angle = 2 * kPi * (i + scatter(0.0f, 0.6f)) / count;
        float distance = calm ? 0 : reach * scatter(0.6f, 1.0f);
        engine::Vec3 at = where;
        if (calm)
            at = at +
                 engine::Vec3{std::cos(angle) * reach * 0.5f, std::sin(angle) * reach * 0.5f, 0};
        float size = scatter(34, 56);
        auto& s = picture(layer, "Sparkle", "Sprites/Feel/Sparkle", {size, size}, at);
        Flight f;
        f.travel = {std::cos(angle) * distance, std::sin(angle) * distance, 0};
        f.duration = calm ? pace::kCalm : pace::kBurst * scatter(0.85f, 1.15f);
        f.scaleFrom = calm ? 1.0f : 1.3f;
        f.scaleTo = calm ? 1.0f : 0.4f;
        f.spin = calm ? 0 : scatter(-120, 120);
        f.fadeShare = calm ? 1.0f : 0.6f;
        fly(s, f);
    }
}

}  // namespace

void Juice::rightLanded(engine::Vec3 where, int streak) {
    const bool calm = reduceMotion(world());
    auto& ring = picture(object(), "Pop Ring", "Sprites/Feel/Pop Ring", {260, 260}, where);
    Flight f;
    f.duration = calm ? pace::kCalm : pace::kBurst * 0.8f;
    f.scaleFrom = calm ? 0.8f : 0.25f;
    f.scaleTo = calm ? 0.8f : 1.15f;
    f.fadeShare = calm ? 1.0f : 0.7f;
    f.opacity = 0.9f;
    fly(ring, f);
    // A longer streak throws more sparkles further.
    const int extra = std::min(streak - 1, 5);
    sparkles(scatter_, object(), where, 6 + extra, 150 + 20.0f * extra);
    engine::Sounds::play(world(), "Feel", "pop");
    if (streak < 2) return;
    const int step = kScale[std::min<int>(streak - 2, std::size(kScale) - 1)];
    engine::Sounds::play(world(), "Feel", "streak", 1, std::pow(2.0f, step / 12.0f));
}

void Juice::wrongLanded(engine::Vec3 where) {
    const bool calm = reduceMotion(world());
    if (flash_) flash(*flash_, calm ? 0.35f : 0.7f, calm ? pace::kCalm : pace::kFlash, calm);
    // The cross stays a moment where the item sank, then swells away.
    auto& mark = picture(object(), "Wrong Mark", "Sprites/Feel/Wrong Mark", {120, 120},
                         where + engine::Vec3{0, 30, 0});
    Flight f;
    f.travel = calm ? engine::Vec3{} : engine::Vec3{0, 40, 0};
    f.duration = calm ? pace::kCalm : pace::kBurst;
    f.scaleFrom = 1;
    f.scaleTo = calm ? 1.0f : 1.4f;
    f.fadeShare = calm ? 1.0f : 0.6f;
    fly(mark, f);
    if (!calm) shake(16);
}

void Juice::shake(float strength) {
    if (!camera) return;
    engine::Ref<engine::Camera> cam = camera;
    // A few quick jolts that die down; the directions are the juice's own random.
    const float phase = scatter_(0, 2 * kPi);
    world().tweens().cancelAll(cam->object());
    world()
        .tweens()
        .value(&cam->object(), 0, 1, pace::kShake,
               [cam, strength, phase](float t) {
                   if (!cam) return;
                   float amplitude = strength * (1 - t) * (1 - t);
                   float wobble = 2 * kPi * 5 * t;
                   cam->shake = {amplitude * std::sin(wobble + phase),
                                 amplitude * std::cos(1.3f * wobble + phase) * 0.6f};
               })
        .setOnComplete([cam] {
            if (cam) cam->shake = {};
        });
}

}  // namespace feel

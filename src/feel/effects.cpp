/*
 * Creates pictures and animates them with tweens whose callbacks hold handles, so they do nothing
 * for an object that has gone. A flight ends by destroying its object unless kept, while a flash
 * leaves it for reuse.
 */
#include "feel/effects.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace feel {

engine::Image& picture(engine::SceneObject& parent, const std::string& name,
                       const std::string& sprite, engine::Vec2 size, engine::Vec3 at,
                       engine::Color tint) {
    engine::SceneObject& obj = parent.world().create(name, &parent);
    obj.localPosition = at;
    auto& image = obj.add<engine::Image>();
    image.sprite = engine::Sprite::load(sprite);
    image.size = size;
    image.preserveAspect = true;
    image.color = tint;
    return image;
}

void fly(engine::SceneObject& obj, engine::Fadeable& look, const Flight& f) {
    const engine::Vec3 start = obj.localPosition;
    const float startAngle = obj.localRotation.z;
    // The look is a component of the object, so it lives exactly as long as the handle.
    engine::Ref<engine::SceneObject> self(&obj);
    engine::Fadeable* fade = &look;
    obj.localScale = {f.scaleFrom, f.scaleFrom, 1};
    // The tween starts only after the delay, so a delayed picture is hidden until then.
    look.setOpacity(f.delay > 0 ? 0 : f.opacity);
    obj.world()
        .tweens()
        .value(&obj, 0, 1, f.duration,
               [self, fade, f, start, startAngle](float t) {
                   if (!self) return;
                   engine::SceneObject& o = *self;
                   float e = engine::ease(f.ease, t);
                   o.localPosition = start + f.travel * e;
                   // The drop follows raw time, not the ease: a quarter of `fall` at t 0.5, all of
                   // it at 1.
                   o.localPosition.y -= f.fall * t * t;
                   float s = f.scaleFrom + (f.scaleTo - f.scaleFrom) * e;
                   o.localScale = {s, s, 1};
                   o.localRotation.z = startAngle + f.spin * e;
                   // With fadeShare 0.5 the picture holds its opacity to t 0.5 and is at half of
                   // it by 0.75. With 0 the divisor's floor avoids 0/0 at t 1, and the opacity
                   // stays.
                   float fadeFrom = 1 - f.fadeShare;
                   float left =
                       t < fadeFrom ? 1 : 1 - (t - fadeFrom) / std::max(f.fadeShare, 1e-3f);
                   fade->setOpacity(f.opacity * std::clamp(left, 0.0f, 1.0f));
               })
        .setDelay(f.delay)
        .setOnComplete([self, keep = f.keep] {
            if (self && !keep) self->world().destroy(self.get());
        });
}

void flash(engine::Image& image, float peak, float duration, bool calm) {
    engine::SceneObject& obj = image.object();
    engine::Ref<engine::Image> img(&image);
    obj.world().tweens().cancelAll(obj);
    obj.world().tweens().value(&obj, 0, 1, duration, [img, peak, calm](float t) {
        if (!img) return;
        // At t 0.75 calm is at half the peak on its way down; at t 0.5 sharp has already fallen to
        // a quarter.
        float level = calm ? engine::ease(engine::Ease::InOutSine, t < 0.5f ? 2 * t : 2 - 2 * t)
                           : 1 - engine::ease(engine::Ease::OutQuad, t);
        img->setOpacity(peak * level);
    });
}

}  // namespace feel

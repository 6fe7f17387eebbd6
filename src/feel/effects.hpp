#pragma once
// Short-lived pictures for the moments of the game: placed, moved by one eased tween, and
// gone at its end. Their randomness is their own, never the game's generator, so a seeded
// game plays out and logs the same with or without them.
#include <random>
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/easing.hpp"
#include "engine/ui/image.hpp"

namespace feel {

// The effects' own generator: each juice has one, started from the same seed.
class Scatter {
  public:
    // A uniform number in [lo, hi].
    float operator()(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(generator_); }

  private:
    std::mt19937 generator_{0x6a756963u};
};

// A picture under `parent` at a local position, drawn at `size` and tinted.
engine::Image& picture(engine::SceneObject& parent, const std::string& name,
                       const std::string& sprite, engine::Vec2 size, engine::Vec3 at = {},
                       engine::Color tint = {});

// One flight of a picture from its place: moves by `travel`, scales, spins, and fades out
// over the last `fadeShare` of the time. The object is destroyed at the end unless kept.
struct Flight {
    engine::Vec3 travel;
    float duration = 0.5f;
    float delay = 0;
    float scaleFrom = 1, scaleTo = 1;
    float spin = 0;  // degrees over the flight
    float fall = 0;  // extra downward drop at the end, like gravity (world units)
    float fadeShare = 0.5f;
    float opacity = 1;  // the opacity it starts with
    engine::Ease ease = engine::Ease::OutCubic;
    bool keep = false;  // stays at its end pose instead of going
};
void fly(engine::SceneObject& obj, engine::Fadeable& look, const Flight& f);
inline void fly(engine::Image& image, const Flight& f) {
    fly(image.object(), image, f);
}

// A flash of the image's opacity up to `peak` and back to 0; the object stays for the next
// one. Sharp: it starts at its peak and falls. Calm: it swells up and back down.
void flash(engine::Image& image, float peak, float duration, bool calm);

}  // namespace feel

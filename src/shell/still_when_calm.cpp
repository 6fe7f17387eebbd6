// A decoration's looping animation (the menu logo's float) holds still while the player
// asks for reduced motion, and moves again when they switch it off.
#include "engine/scene/component.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/animator.hpp"
#include "progress/settings.hpp"

namespace {

class StillWhenCalm : public engine::Component {
  public:
    void update(float) override {
        auto* animator = object().get<engine::Animator>();
        if (!animator) return;
        animator->enabled = !Settings::of(world()).reduceMotion();
    }
};

}  // namespace

BREW_COMPONENT(StillWhenCalm, "StillWhenCalm") {}

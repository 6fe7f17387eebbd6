#pragma once
// Shows which item the take control would take now: the oldest one in the selector zone,
// framed while it rides the belt. Nothing when the zone is empty or that item is already
// on its way to the cauldron (a press would then take nothing).
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/animator.hpp"

class IngredientsMover;

namespace feel {

class TakeTarget : public engine::Component {
  public:
    // The frame that follows the item (a child of this object, inactive while there is none).
    engine::Ref<engine::SceneObject> marker;
    // Its pulse: "Pulse" in ordinary play, "Still" with reduce motion.
    engine::Ref<engine::Animator> animator;

    void update(float dt) override;

    // The item the take control would take now, or null.
    static IngredientsMover* targetOf(const engine::World& world);

  private:
    void show(bool shown);
    bool shown_ = false;
    bool calm_ = false;
};

}  // namespace feel

#pragma once
// The zone over the conveyor that the take control picks from: oldest entry first.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class IngredientsMover;

class IngredientSelectorTrigger : public engine::Component {
  public:
    // Bodies inside the zone, oldest first.
    std::vector<engine::Ref<engine::SceneObject>> listIngredientOnTrigger;

    void onTriggerEnter2D(engine::SceneObject& other) override;
    void onTriggerExit2D(engine::SceneObject& other) override;

    // The mover of the oldest entry still alive, or null; with remove, it leaves the list.
    IngredientsMover* SelectIngredient(bool remove);

  private:
    void dropDestroyed();
};

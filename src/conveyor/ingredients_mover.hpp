#pragma once
// One conveyor item: rides to the right, and once selected flies into the cauldron.
#include <cstdint>
#include <vector>

#include "conveyor/belt.hpp"
#include "conveyor/ingredient_script.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class IngredientsMover : public engine::Component {
  public:
    enum STATE : std::int32_t { NO_MOVE, MOVE_TO_RIGHT, MOVE_TO_CAULDRON };

    bool enableClickIngredient = false;
    engine::Ref<IngredientScript> ingredientScript;
    // The belt it rides (set by the spawner; else the scene's).
    engine::Ref<Belt> belt;

    void awake() override { state = NO_MOVE; }
    void start() override;
    void update(float dt) override;
    void onPointerDown() override;

    void MoveToRight() { state = MOVE_TO_RIGHT; }
    void SelectIngredient();

    STATE currentState() const { return state; }
    bool carries(Ingredient::TYPE t) const { return ingredientScript && ingredientScript->type == t; }

  private:
    void ChangeToWorldSpace();
    void MoveToCauldron(bool isRightIngredient);
    void StartDestroy();

    STATE state = NO_MOVE;
    // Local units per second along the conveyor.
    float speed = 100;
    engine::Ref<engine::SceneObject> rectTransform;
};

// The items of a belt's group still riding with their centre `edge` or more inside the
// screen, rightmost (the next to reach the end) first.
std::vector<IngredientsMover*> ridingOnScreen(const engine::SceneObject* group, float screenWidth, float edge = 30);

BREW_ENUM_NAMES(IngredientsMover::STATE, "NO_MOVE", "MOVE_TO_RIGHT", "MOVE_TO_CAULDRON")

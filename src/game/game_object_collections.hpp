#pragma once
// The two templates of the game scene, on the object tagged "GameController".
#include "engine/scene/component.hpp"
#include "engine/scene/resources.hpp"

class GameObjectCollections : public engine::Component {
  public:
    // One conveyor item; its children are placeholders the spawner removes.
    engine::TemplatePtr IngredientMoverBox;
    // One flying reward stone.
    engine::TemplatePtr magicStone;
};

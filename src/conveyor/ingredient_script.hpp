#pragma once
// On the root of each ingredient picture: which ingredient it shows.
#include "catalogue/ingredient.hpp"
#include "engine/scene/component.hpp"

class IngredientScript : public engine::Component {
  public:
    Ingredient::TYPE type = Ingredient::GRASS;
    const Ingredient* data = nullptr;

    void awake() override {
        if (!data) data = &Ingredient::DATA[type];
    }
};

#include "conveyor/ingredient_script.hpp"

#include "engine/scene/registry.hpp"

// "type" names the component in data, so the ingredient goes by "ingredientType".
BREW_COMPONENT(IngredientScript, "IngredientScript") {
    type.field("ingredientType", &IngredientScript::type);
}

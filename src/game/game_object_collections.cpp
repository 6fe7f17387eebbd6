/*
 * Binds the two template fields to the keys under which scene data names them.
 */
#include "game/game_object_collections.hpp"

#include "engine/scene/registry.hpp"

BREW_COMPONENT(GameObjectCollections, "GameObjectCollections") {
    type.field("IngredientMoverBox", &GameObjectCollections::IngredientMoverBox)
        .field("magicStone", &GameObjectCollections::magicStone);
}

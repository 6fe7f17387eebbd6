// The controller's fields that the scene file sets.
#include "conveyor/belt.hpp"
#include "conveyor/ingredient_selector_trigger.hpp"
#include "engine/scene/registry.hpp"
#include "engine/ui/animator.hpp"
#include "game/game_manager.hpp"
#include "game/game_object_collections.hpp"

// Tunables and the scene's wiring; everything else starts from its creation value.
BREW_COMPONENT(GameManager, "GameManager") {
    // Entries with two member pointers reach into the spawner, which the controller holds by
    // value, so the scene file lists the spawner's settings as if they were the controller's own.
    // The quoted keys must match the scene data, whatever the members are called.
    type.field("isIngredientSpawnUsingGap", &GameManager::spawner, &Spawner::isIngredientSpawnUsingGap)
        .custom("currentExp",
                [](GameManager& gm, const nlohmann::json& j, engine::LoadContext& ctx) {
                    // The experience lives in the private session, out of reach of a member
                    // pointer, so this reader writes through the reference that session() returns.
                    return engine::FieldCodec<std::int32_t>::read(j, gm.session().currentExp, ctx);
                })
        .field("ingredientsSpawnerBox", &GameManager::spawner, &Spawner::ingredientsSpawnerBox)
        .field("collections", &GameManager::collections)
        .field("belt", &GameManager::belt)
        .field("ingredientSelectorTrigger", &GameManager::ingredientSelectorTrigger)
        .field("groupIngredientsMover", &GameManager::spawner, &Spawner::groupIngredientsMover)
        .field("groupGotBuffContainer", &GameManager::groupGotBuffContainer)
        .field("gotBuffAnimationSamplePosition", &GameManager::gotBuffAnimationSamplePosition)
        .field("levelManager", &GameManager::levelManager);
}

#pragma once
// The conveyor's spawner: when a new item comes (by the gap to the last one, or on a
// cooldown), which ingredient it carries (favouring the recipe's next entries) and where it
// starts. A plain part of the controller; the scene wires its holders.
#include "engine/scene/handle.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_object.hpp"

class Belt;
class GameSession;

class Spawner {
  public:
    // Spawn by the gap to the last item (true) or on a cooldown (false).
    bool isIngredientSpawnUsingGap = true;
    float ingredientsCooldown = 0;
    float ingredientsSpawnEvery = 0.3f;
    float ingredientsSpawnGapX = 50;
    engine::Ref<engine::SceneObject> lastSpawnIngredientBox;
    // Where new items start, and the parent of every item riding.
    engine::Ref<engine::SceneObject> ingredientsSpawnerBox;
    engine::Ref<engine::SceneObject> groupIngredientsMover;

    // What a new item is made of and the belt it rides.
    struct Site {
        engine::TemplatePtr item;
        engine::Ref<Belt> belt;
    };

    // The values a game starts with.
    void Reset();
    void SpawnCadence(float dt, const GameSession& round, const Site& site);
    void SpawnIngredient(const GameSession& round, const Site& site);
};

/*
 * Feeds the conveyor. SpawnCadence decides on each call whether an item is due; SpawnIngredient
 * then picks an ingredient, builds the item from two templates and sets it moving. The last item
 * spawned is remembered, because in gap mode its distance from the start point decides when the
 * next one follows. The round is only read here, and the item template and belt come in with each
 * call.
 */
#include "game/spawner.hpp"

#include <cmath>

#include "catalogue/pool_object_util.hpp"
#include "conveyor/ingredient_script.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "widgets/placement.hpp"
#include "session/game_session.hpp"

namespace {
// An item that is gone, or goes at the end of this frame, counts as none.
bool alive(const engine::Ref<engine::SceneObject>& obj) {
    return obj && !obj->destroyed();
}

// The item carries the ingredient the spawner chose, whatever its picture's data says; a
// missing picture template leaves a plain tile in its place, so the order stays winnable.
IngredientScript& carry(engine::SceneObject& item, engine::SceneObject* picture, const Ingredient& ingredient) {
    // The script sits on the picture, or on the item itself when there is no picture; one already
    // there is reused and overwritten.
    engine::SceneObject& holder = picture ? *picture : item;
    if (!picture) {
        auto& tile = item.add<engine::Image>();
        tile.size = {44, 44};
        tile.color = {0.85f, 0.8f, 0.7f, 1};
    }
    auto* script = holder.get<IngredientScript>();
    if (!script) script = &holder.add<IngredientScript>();
    script->type = ingredient.type;
    script->data = &ingredient;
    return *script;
}
}  // namespace

// The spawn mode and the last item stay as they are. A cooldown of zero makes the first timed call
// spawn at once.
void Spawner::Reset() {
    ingredientsCooldown = 0;
    ingredientsSpawnEvery = 0.3f;
    ingredientsSpawnGapX = 50;
}

void Spawner::SpawnCadence(float dt, const GameSession& round, const Site& site) {
    if (!isIngredientSpawnUsingGap) {
        ingredientsCooldown -= dt;
        if (ingredientsCooldown > 0) return;
        // The cooldown is set afresh, not topped up, so a long frame yields one item and its
        // overshoot is dropped.
        ingredientsCooldown = ingredientsSpawnEvery;
        SpawnIngredient(round, site);
        return;
    }
    if (!alive(lastSpawnIngredientBox)) SpawnIngredient(round, site);
    // The spawn above can end without an item, for example with nothing unlocked, so the last one
    // is checked again before its position is read.
    if (!alive(lastSpawnIngredientBox) || !ingredientsSpawnerBox) return;
    const float d =
        std::fabs(lastSpawnIngredientBox->localPosition.x - ingredientsSpawnerBox->localPosition.x);
    if (d > ingredientsSpawnGapX) SpawnIngredient(round, site);
}

void Spawner::SpawnIngredient(const GameSession& round, const Site& site) {
    const auto& listUnlockedIngredients = round.listUnlockedIngredients;
    if (listUnlockedIngredients.empty()) return;
    auto randomPick = [&listUnlockedIngredients] {
        const int n = static_cast<int>(listUnlockedIngredients.size());
        return listUnlockedIngredients[engine::random::range(0, n)];
    };
    const Ingredient* ingredient = nullptr;
    if (round.currentOrder && round.currentState == GameSession::PLAY) {
        const auto& r = round.currentOrder->ingredients;
        const std::size_t n = r.size();
        // The upper bound is exclusive, so with three or more entries left the first comes up 74%
        // of the time, the second 26% x 49%, about 12.7%, and the third the remaining 13.3%. With
        // two entries that last share goes to a random unlocked ingredient, and with one the whole
        // 26% does.
        if (engine::random::range(0, 100) >= 26 && n >= 1) {
            ingredient = &Ingredient::DATA[r[0]];
        } else if (engine::random::range(0, 100) >= 51 && n >= 2) {
            ingredient = &Ingredient::DATA[r[1]];
        } else if (n >= 3) {
            ingredient = &Ingredient::DATA[r[2]];
        } else {
            ingredient = randomPick();
        }
    } else {
        ingredient = randomPick();
    }
    if (!site.item || !groupIngredientsMover) return;

    engine::World& world = groupIngredientsMover->world();
    engine::SceneObject* picture = engine::instantiate(world, PoolObjectUtil::createObject(ingredient->sPrefab));
    engine::SceneObject* item = engine::instantiate(world, site.item);
    if (!item) {
        // The picture already exists in the world and would be left behind without its item.
        if (picture) picture->world().destroy(picture);
        return;
    }
    // Must come before the picture moves in, or it would be cleared away with the placeholders.
    placement::clearChildren(*item);
    // The new item is still at the scene root: keeping world puts the picture at its origin.
    if (picture) placement::moveUnder(*picture, *item);
    placement::moveUnder(*item, *groupIngredientsMover);
    // Set after the move, since a local position counts from the new parent.
    if (ingredientsSpawnerBox) item->localPosition = ingredientsSpawnerBox->localPosition;
    IngredientScript& script = carry(*item, picture, *ingredient);
    if (auto* mover = item->get<IngredientsMover>()) {
        mover->ingredientScript = &script;
        mover->belt = site.belt;
        mover->MoveToRight();
    }
    lastSpawnIngredientBox = item;
}

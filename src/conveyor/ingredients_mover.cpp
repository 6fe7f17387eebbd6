/*
 * Carries one item along the belt and, once taken, into the cauldron. MoveToRight starts the ride
 * and update advances it; SelectIngredient ends it, has the belt judge the item and starts the
 * flight, whose completion reports the landing and destroys the item. The state guards this path:
 * an item can be taken only while riding, so a second press during the flight does nothing.
 */
#include "conveyor/ingredients_mover.hpp"

#include <algorithm>

#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "audio/game_sounds.hpp"
#include "widgets/placement.hpp"

void IngredientsMover::start() {
    rectTransform = &object();
    if (!ingredientScript) ingredientScript = object().getInChildren<IngredientScript>();
}

void IngredientsMover::update(float dt) {
    if (state != MOVE_TO_RIGHT) return;
    const float screenWidth = world().screenSize().x;
    engine::Vec3 p = object().localPosition;
    object().localPosition = engine::Vec3::moveTowards(p, {2 * screenWidth, p.y, p.z}, speed * dt);
    // On a screen 1000 wide the item heads for x = 2000 but is destroyed once past 1200, well off
    // the edge and before it could come to rest.
    if (object().localPosition.x > screenWidth + 200) world().destroy(&object());
}

void IngredientsMover::onPointerDown() {
    if (enableClickIngredient) SelectIngredient();
}

void IngredientsMover::SelectIngredient() {
    if (!belt) belt = Belt::of(world());
    if (!belt || !belt->Accepting() || state != MOVE_TO_RIGHT) return;
    game_sounds::playSfx(world(), MusicData::SFX_INGREDIENT_CLICK);
    // The ride ends before any callback runs, so a nested call to SelectIngredient stops at the
    // check above.
    state = NO_MOVE;
    ChangeToWorldSpace();
    // An item without a script counts as wrong, and the belt is not asked.
    const bool right = ingredientScript && belt->Judge(ingredientScript->type);
    if (belt) belt->judged.emit(object(), right);
    MoveToCauldron(right);
}

void IngredientsMover::ChangeToWorldSpace() {
    if (!belt || !belt->canvasWorldSpace) return;
    placement::moveUnder(object(), *belt->canvasWorldSpace);
}

void IngredientsMover::MoveToCauldron(bool isRightIngredient) {
    state = MOVE_TO_CAULDRON;
    // Read after the change of layer, so the flight starts from where the item now stands.
    const engine::Vec3 from = object().worldPosition();
    const engine::Vec3 target = belt ? belt->DropTarget(from) : from;
    // The item may be gone before the tween completes, so the callback holds a reference it can
    // test instead of a bare this.
    engine::Ref<IngredientsMover> self(this);
    world()
        .tweens()
        .move(object(), target, 0.4f)
        .setEase(engine::Ease::InOutCirc)
        .setOnComplete([self, isRightIngredient] {
            if (!self) return;
            game_sounds::playSfx(self->world(), MusicData::SFX_INGREDIENT_DROP);
            Belt* belt = self->belt.get();
            // Listeners hear of the landing before the water reacts, and while the item still
            // exists to give its position.
            if (belt) belt->landed.emit(self->object().worldPosition(), isRightIngredient);
            game_sounds::playSfx(self->world(), isRightIngredient ? MusicData::SFX_INGREDIENT_RIGHT
                                                         : MusicData::SFX_INGREDIENT_WRONG);
            if (belt) belt->React(isRightIngredient);
            self->StartDestroy();
        });
}

void IngredientsMover::StartDestroy() {
    state = NO_MOVE;
    world().destroy(&object());
}

BREW_COMPONENT(IngredientsMover, "IngredientsMover") {
    type.field("enableClickIngredient", &IngredientsMover::enableClickIngredient)
        .field("ingredientScript", &IngredientsMover::ingredientScript);
}

std::vector<IngredientsMover*> ridingOnScreen(const engine::SceneObject* group, float screenWidth, float edge) {
    std::vector<IngredientsMover*> out;
    if (!group) return out;
    // Each rider's place worked out once, not at every comparison of the sort.
    std::vector<std::pair<float, IngredientsMover*>> riders;
    for (auto& child : group->children()) {
        auto* mover = child->get<IngredientsMover>();
        if (!mover || child->destroyed() || mover->currentState() != IngredientsMover::MOVE_TO_RIGHT) continue;
        const float x = child->worldPosition().x;
        // Both bounds are inclusive: with a width of 1000 and an edge of 30, centres from 30 to
        // 970 count.
        if (x >= edge && x <= screenWidth - edge) riders.emplace_back(x, mover);
    }
    std::sort(riders.begin(), riders.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    out.reserve(riders.size());
    for (auto& r : riders) out.push_back(r.second);
    return out;
}

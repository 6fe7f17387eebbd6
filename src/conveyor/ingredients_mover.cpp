#include "conveyor/ingredients_mover.hpp"

#include "engine/physics/zone.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/animator.hpp"
#include "game/game_manager.hpp"
#include "game/game_sounds.hpp"
#include "game/moments.hpp"
#include "game/placement.hpp"
#include "orders/game_utils.hpp"

void IngredientsMover::start() {
    rectTransform = &object();
    if (!ingredientScript) ingredientScript = object().getInChildren<IngredientScript>();
}

void IngredientsMover::update(float dt) {
    if (state != MOVE_TO_RIGHT) return;
    const float screenWidth = world().screenSize().x;
    engine::Vec3 p = object().localPosition;
    object().localPosition = engine::Vec3::moveTowards(p, {2 * screenWidth, p.y, p.z}, speed * dt);
    if (object().localPosition.x > screenWidth + 200) world().destroy(&object());
}

void IngredientsMover::onPointerDown() {
    if (enableClickIngredient) SelectIngredient();
}

void IngredientsMover::SelectIngredient() {
    GameManager* gm = GameManager::getInstance();
    if (!gm || gm->session().currentState != GameManager::PLAY || state != MOVE_TO_RIGHT) return;
    game_sounds::playSfx(MusicData::SFX_INGREDIENT_CLICK);
    state = NO_MOVE;
    ChangeToWorldSpace();
    const bool right = ingredientScript && gm->PutIngredient(ingredientScript->type);
    moments::judged(object(), right);
    MoveToCauldron(right);
}

void IngredientsMover::ChangeToWorldSpace() {
    GameManager* gm = GameManager::getInstance();
    if (!gm || !gm->canvasWorldSpace) return;
    placement::moveUnder(object(), *gm->canvasWorldSpace);
}

void IngredientsMover::MoveToCauldron(bool isRightIngredient) {
    state = MOVE_TO_CAULDRON;
    GameManager* gm = GameManager::getInstance();
    engine::Vec3 target = object().worldPosition();
    if (gm && gm->ingredientsDropPoint)
        if (auto* zone = gm->ingredientsDropPoint->get<engine::Zone2D>()) {
            engine::Vec2 p = GameUtils::GetRandomPointInCollider(*zone);
            target = {p.x, p.y, target.z};
        }
    engine::Ref<IngredientsMover> self(this);
    world()
        .tweens()
        .move(object(), target, 0.4f)
        .setEase(engine::Ease::InOutCirc)
        .setOnComplete([self, isRightIngredient] {
            if (!self) return;
            game_sounds::playSfx(MusicData::SFX_INGREDIENT_DROP);
            moments::landed(self->object().worldPosition(), isRightIngredient);
            GameManager* gm = GameManager::getInstance();
            auto fire = [](const engine::Ref<engine::Animator>& a, const char* trigger) {
                if (a) a->setTrigger(trigger);
            };
            if (isRightIngredient) {
                game_sounds::playSfx(MusicData::SFX_INGREDIENT_RIGHT);
                if (gm)
                    fire(gm->waterDropAnimator, "Splash"), fire(gm->waterEffectAnimator, "Right");
            } else {
                game_sounds::playSfx(MusicData::SFX_INGREDIENT_WRONG);
                if (gm) fire(gm->waterDropAnimator, "Failed");
            }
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

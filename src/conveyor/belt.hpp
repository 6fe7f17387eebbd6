#pragma once
// The conveyor as the scene has it: where judged items fly (the cauldron's drop zone and its
// animators), the layer they fly in, and who judges them. Items ask it whether they may be
// taken and hand it the ingredient; it tells the moments of a tap to whoever listens.
#include <functional>

#include "catalogue/ingredient.hpp"
#include "engine/core/math.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
class Animator;
class World;
}  // namespace engine

class IngredientSelectorTrigger;

class Belt : public engine::Component {
  public:
    // The cauldron's drop area (a scene object with a 2D zone).
    engine::Ref<engine::SceneObject> ingredientsDropPoint;
    // Cauldron water: "Splash" and "Failed" on the drop, "Right" on the effect.
    engine::Ref<engine::Animator> waterDropAnimator;
    engine::Ref<engine::Animator> waterEffectAnimator;
    // The world-space layer items fly in once taken (reward stones fly there too).
    engine::Ref<engine::SceneObject> canvasWorldSpace;

    // Set by the game: whether items may be taken now, and the judgement of one.
    std::function<bool()> accepting;
    std::function<bool(Ingredient::TYPE)> judge;
    // Set by the game: the group its items ride in and the zone the take control picks from.
    // Views ask about them through conveyor/on_the_belt.hpp, and move nothing.
    engine::Ref<engine::SceneObject> riders;
    engine::Ref<IngredientSelectorTrigger> takeZone;

    // An item was just judged, before its flight to the cauldron.
    engine::Signal<engine::SceneObject&, bool> judged;
    // A judged item reached the cauldron at this world position.
    engine::Signal<engine::Vec3, bool> landed;

    // The belt of the scene's game (on the object tagged "GameController"); null when none.
    static Belt* of(const engine::World& world);

    bool Accepting() const { return accepting && accepting(); }
    bool Judge(Ingredient::TYPE ingredient) const { return judge && judge(ingredient); }
    // Where a judged item lands: a random point of the drop zone, else where it is.
    engine::Vec3 DropTarget(engine::Vec3 from) const;
    // The cauldron's reaction to an item that has landed.
    void React(bool right) const;
};

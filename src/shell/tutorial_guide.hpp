#pragma once
// Walks a newcomer through the first game's guided order: a prompt for each ingredient, the
// next one needed marked on the belt (the take control's target is framed by the HUD), a
// word after a wrong one, and a last word when the order is done; then it goes and the
// real game runs on. It only reads the round (its slots note, its update acts).
#include <cstddef>

#include "catalogue/ingredient.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/label.hpp"

class GameManager;
class IngredientsMover;

namespace tutorial {

class Guide : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/UI/Tutorial Guide";

    engine::Ref<engine::Label> prompt;
    // Over the next ingredient needed on the belt; its animator bobs ("Bob", or "Still"
    // with reduce motion).
    engine::Ref<engine::SceneObject> marker;
    engine::Ref<engine::Animator> markerAnimator;

    void start() override;
    void update(float dt) override;

    // The item the guide points at: the rightmost one riding on screen that carries the
    // ingredient the order needs next (the first to reach the zone), or null.
    static IngredientsMover* nextNeeded(const GameManager& gm, float screenWidth);
    // What the prompt says now.
    const std::string& saying() const;

  private:
    void say(const std::string& text);
    void follow(IngredientsMover* item);

    engine::Ref<GameManager> gm_;
    std::size_t delivered_ = 0;
    float wrongFor_ = 0;   // seconds the wrong-ingredient word has left
    float doneFor_ = -1;   // seconds the last word has left; below 0 while the order runs
    bool calm_ = false;
    bool taught_ = false;
};

}  // namespace tutorial

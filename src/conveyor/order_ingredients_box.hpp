#pragma once
// A recipe slot: a background with one ingredient's picture inside.
#include <string_view>

#include "catalogue/ingredient.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/image.hpp"

class OrderIngredientsBox : public engine::Component {
  public:
    static constexpr std::string_view sPrefab = "Prefabs/Order Ingredients Box";

    const Ingredient* ingredient = nullptr;
    engine::Ref<engine::SceneObject> ingredientGo;
    bool showImage = true;

    void awake() override;
    // A box made hidden fills itself when it is first shown.
    void start() override { ApplyUI(); }

    void SetIngredient(const Ingredient& i);
    void SetIngredient(Ingredient::TYPE i);
    void ApplyUI();
    void RefreshUI();
    void AnimateDestroy();
    void ShowImage(bool show);

  private:
    engine::Ref<engine::Image> image;
};

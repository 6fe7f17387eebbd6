/*
 * Fills a slot with its ingredient's picture and shows or hides picture and background together.
 * SetIngredient and start both lead to ApplyUI, which rebuilds the contents and ends in RefreshUI;
 * ShowImage sets the flag and only refreshes.
 */
#include "conveyor/order_ingredients_box.hpp"

#include "catalogue/pool_object_util.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "widgets/placement.hpp"

void OrderIngredientsBox::awake() {
    image = object().get<engine::Image>();
}

void OrderIngredientsBox::SetIngredient(const Ingredient& i) {
    // Only the address is kept, so the record must outlive the box, as the table's records do.
    ingredient = &i;
    ApplyUI();
}

void OrderIngredientsBox::SetIngredient(Ingredient::TYPE i) {
    SetIngredient(Ingredient::DATA[i]);
}

void OrderIngredientsBox::ApplyUI() {
    // The old picture goes first, so a repeated call replaces it instead of stacking a second one.
    placement::clearChildren(object());
    if (!ingredient || ingredient->sPrefab.empty()) return;
    ingredientGo =
        placement::placeUnder(PoolObjectUtil::createObject(ingredient->sPrefab), object());
    RefreshUI();
}

void OrderIngredientsBox::RefreshUI() {
    if (ingredientGo && !ingredientGo->destroyed())
        if (auto* picture = ingredientGo->get<engine::Image>()) picture->enabled = showImage;
    if (image) image->enabled = showImage;
}

void OrderIngredientsBox::AnimateDestroy() {
    world().destroy(&object());
    RefreshUI();
}

void OrderIngredientsBox::ShowImage(bool show) {
    showImage = show;
    RefreshUI();
}

BREW_COMPONENT(OrderIngredientsBox, "OrderIngredientsBox") {
    type.field("showImage", &OrderIngredientsBox::showImage);
}

/*
 * Fills the "New Item" popup with a candy's picture and a box for each basic ingredient, then
 * shows it with a sound. The caller gets a promise to wait on before the game moves on.
 */
#include "hud/new_candy_card.hpp"

#include <string>

#include "catalogue/candy.hpp"
#include "catalogue/pool_object_util.hpp"
#include "conveyor/order_ingredients_box.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/popup.hpp"
#include "audio/game_sounds.hpp"
#include "hud/ui_popup_new_item.hpp"

namespace new_candy_card {

engine::Promise show(engine::World& world, const Candy& candy) {
    engine::Promise p;
    engine::Popup* popup = engine::Popup::create("New Item", world);
    // Without its popup the game must still go on to the next order.
    if (!popup) {
        p.resolve();
        return p;
    }
    popup->setLabels({"New Candy", candy.name});
    if (auto* content = popup->content<UIPopupNewItem>()) {
        // Both containers are emptied before filling, so the card holds this candy's picture and
        // recipe alone.
        content->useIconContainer();
        content->useListContainer(true);
        content->clearIconContainer();
        content->clearListContainer();
        content->addToIconContainer(
            engine::instantiate(world, PoolObjectUtil::createObject(candy.sPrefab)));
        // One template serves the whole recipe; each ingredient gets its own copy.
        const auto boxTemplate =
            PoolObjectUtil::createObject(std::string(OrderIngredientsBox::sPrefab));
        for (Ingredient::TYPE type : candy.basicIngredients) {
            engine::SceneObject* copy = engine::instantiate(world, boxTemplate);
            if (!copy) continue;
            content->addToListContainer(copy);
            if (auto* box = copy->get<OrderIngredientsBox>()) {
                box->SetIngredient(type);
                box->ApplyUI();
            }
        }
    }
    // Hooked up before the popup is shown, so a hide cannot be missed. The lambda's copy of the
    // promise resolves the one returned to the caller.
    popup->hidden().then([p] { p.resolve(); });
    popup->show();
    game_sounds::playSfx(world, MusicData::SFX_WINDOW_UI_SHOW);
    return p;
}

}  // namespace new_candy_card

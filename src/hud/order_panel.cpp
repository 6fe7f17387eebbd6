/*
 * Draws the current order on the HUD: character, candy, recipe, reward and description, beside the
 * lives and the rank. ApplyOrderUI rebuilds the order's part from nothing, and FillRecipeSlot then
 * takes recipe boxes off the front of the list it built. Just the front box is active at a time.
 */
#include "hud/order_panel.hpp"

#include <fmt/format.h>

#include "catalogue/pool_object_util.hpp"
#include "conveyor/order_ingredients_box.hpp"
#include "engine/scene/world.hpp"
#include "widgets/placement.hpp"
#include "hud/group_health_script.hpp"
#include "hud/rank_script.hpp"
#include "hud/reward_buff_script.hpp"
#include "orders/order.hpp"

namespace {
void placePicture(const std::string& sPrefab, const engine::Ref<engine::SceneObject>& holder) {
    if (holder) placement::placeUnder(PoolObjectUtil::createObject(sPrefab), *holder);
}

void setText(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}
}  // namespace

void OrderPanel::ApplyOrderUI(const Order* currentOrder) {
    placement::clearChildren(orderCandyContainer);
    placement::clearChildren(orderCharacterContainer);
    // The list is emptied along with the container, so no entry is left pointing at a box from the
    // previous order.
    listOrderIngredientsObj.clear();
    placement::clearChildren(orderIngredientsContainerVector);
    setText(orderMagicStoneText, "");
    setText(orderDescriptionText, "");
    if (orderBuffRewardScript) orderBuffRewardScript->SetBuff(nullptr);
    // A null order stops here, which leaves the panel blank.
    if (!currentOrder) return;

    placePicture(currentOrder->character->sPrefab, orderCharacterContainer);
    placePicture(currentOrder->candy->sPrefab, orderCandyContainer);
    if (orderIngredientsContainerVector) {
        const auto boxTemplate =
            PoolObjectUtil::createObject(std::string(OrderIngredientsBox::sPrefab));
        for (Ingredient::TYPE type : currentOrder->ingredients) {
            engine::SceneObject* copy = engine::instantiate(orderIngredientsContainerVector->world(), boxTemplate);
            if (!copy) continue;
            placement::moveUnder(*copy, *orderIngredientsContainerVector);
            copy->localPosition = {0, 0, 0};
            auto* box = copy->get<OrderIngredientsBox>();
            if (!box) continue;
            box->SetIngredient(type);
            box->ApplyUI();
            listOrderIngredientsObj.emplace_back(box);
        }
    }
    // Boxes stay in recipe order and the first alone is visible; the others wait their turn at the
    // same position.
    for (std::size_t i = 0; i < listOrderIngredientsObj.size(); ++i)
        listOrderIngredientsObj[i]->object().setActive(i == 0);
    setText(orderMagicStoneText, fmt::format("{0}", currentOrder->rewardMagicStone));
    setText(orderDescriptionText, currentOrder->description);
    if (currentOrder->rewardBuff && orderBuffRewardScript)
        orderBuffRewardScript->SetBuff(&Buff::Get(currentOrder->rewardBuff->buff));
}

void OrderPanel::ApplyOtherUI(std::int32_t lives, const Rank* currentRank) {
    SetHealthUI(lives);
    if (!rankScript) return;
    // The rank on display is noted before SetRank(nullptr) replaces it, so applying the same rank
    // again does not call Show a second time.
    const Rank* shown = rankScript->rank;
    rankScript->SetRank(nullptr);
    if (!currentRank) return;
    if (shown != currentRank) rankScript->Show();
    rankScript->SetRank(currentRank);
}

void OrderPanel::SetHealthUI(std::int32_t lives) {
    if (groupHealth) groupHealth->SetHealthUI(lives);
}

// Takes the front box out and reveals the next: with three boxes, the first animates away, the
// second becomes active and the third stays hidden. An empty list changes nothing.
void OrderPanel::FillRecipeSlot() {
    if (!listOrderIngredientsObj.empty()) {
        // Copied out first because erase removes the entry; once off the list, the leaving box is
        // not touched by the loop below while it animates.
        engine::Ref<OrderIngredientsBox> filled = listOrderIngredientsObj.front();
        listOrderIngredientsObj.erase(listOrderIngredientsObj.begin());
        if (filled) filled->AnimateDestroy();
    }
    for (std::size_t i = 0; i < listOrderIngredientsObj.size(); ++i)
        if (auto* box = listOrderIngredientsObj[i].get()) box->object().setActive(i == 0);
}

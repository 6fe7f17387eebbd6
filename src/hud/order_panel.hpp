#pragma once
// The order panel of the game scene — the customer, the candy, the request, the reward and
// its buff, the recipe slot box of the next ingredient — with the life pips and the rank
// widget it is refreshed with. A plain part of the HUD; the scene wires its holders.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/label.hpp"

class GroupHealthScript;
class Order;
class OrderIngredientsBox;
class Rank;
class RankScript;
class RewardBUffScript;

class OrderPanel {
  public:
    engine::Ref<engine::SceneObject> orderCharacterContainer;
    engine::Ref<engine::SceneObject> orderCandyContainer;
    engine::Ref<engine::SceneObject> orderIngredientsContainerVector;
    engine::Ref<RankScript> rankScript;
    engine::Ref<RewardBUffScript> orderBuffRewardScript;
    engine::Ref<engine::Label> orderMagicStoneText;
    engine::Ref<engine::Label> orderDescriptionText;
    // The recipe's slot boxes, first = the next ingredient needed; only the first is shown.
    std::vector<engine::Ref<OrderIngredientsBox>> listOrderIngredientsObj;
    engine::Ref<GroupHealthScript> groupHealth;

    // Rebuilt from scratch for this order; none leaves the panel empty.
    void ApplyOrderUI(const Order* order);
    // The pips follow the lives; the rank widget plays its appearance only on a new rank.
    void ApplyOtherUI(std::int32_t lives, const Rank* rank);
    void SetHealthUI(std::int32_t lives);
    // The first box goes (animated) and the next one shows.
    void FillRecipeSlot();
    std::size_t boxesLeft() const { return listOrderIngredientsObj.size(); }
};

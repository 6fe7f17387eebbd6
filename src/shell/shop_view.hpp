#pragma once
// The menu's stone shop: the looks for the cauldron, the belt and the shop, a row each. A
// look is picked with a tap; the button under the rows buys it (stones paid at once, saved
// before it counts) or puts on one the player owns. It shows in the next game.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/label.hpp"
#include "shop/wardrobe.hpp"

class ShopView : public engine::Component {
  public:
    static constexpr const char* kCell = "Prefabs/UI/Look Cell";

    // Wired in data: one holder per slot, in the order of shop::kSlots.
    std::vector<engine::Ref<engine::SceneObject>> rows;
    engine::Ref<engine::Label> walletText;
    engine::Ref<engine::Label> statusText;
    engine::Ref<engine::Button> action;

    void start() override;
    void onEnable() override;

    // What a tap on the action button does to the look picked.
    void pick(const shop::Look& look);
    void act();
    const shop::Wardrobe& wardrobe() const { return wardrobe_; }

  private:
    void build();
    void refresh();
    std::int64_t stones() const;

    shop::Wardrobe wardrobe_;
    const shop::Look* picked_ = nullptr;
    // The cell of each look, in the looks' order.
    std::vector<std::pair<const shop::Look*, engine::Ref<engine::SceneObject>>> cells_;
};

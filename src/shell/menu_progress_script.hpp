#pragma once
// The menu's record card: the best number of completed orders and the stones the player can
// spend (the save's, less what the stone shop has been paid), read when the menu opens.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/label.hpp"

class MenuProgressScript : public engine::Component {
  public:
    engine::Ref<engine::Label> bestText;
    engine::Ref<engine::Label> stonesText;

    void start() override;
    // Shows the stones again (after a purchase).
    void showStones();
};

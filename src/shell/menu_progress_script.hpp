#pragma once
// The menu's record card: the best number of completed orders and the stones owned, read
// from the save file when the menu opens.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/label.hpp"

class MenuProgressScript : public engine::Component {
  public:
    engine::Ref<engine::Label> bestText;
    engine::Ref<engine::Label> stonesText;

    void start() override;
};

#pragma once
// Shows a rank, as its letter (text mode) or as a badge copied from the rank's template.
#include "catalogue/rank.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/label.hpp"

class RankScript : public engine::Component {
  public:
    bool useText = true;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::SceneObject> container;
    // The rank last given to SetRank.
    const Rank* rank = nullptr;

    void SetRank(const Rank* r);
    // The entrance animation ("In"); badge mode only.
    void Show();
};

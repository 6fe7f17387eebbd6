#pragma once
// A rank drawn as its sketch-style badge (the game-over screen's).
#include "catalogue/rank.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class RankIconSketchScript : public engine::Component {
  public:
    // Parent of the badge; empty: this object.
    engine::Ref<engine::SceneObject> container;
    const Rank* rank = nullptr;

    void awake() override;
    // None empties the container.
    void SetRank(const Rank* r);
};

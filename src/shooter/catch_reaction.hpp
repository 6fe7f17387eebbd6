#pragma once
// On the goal's zone: a projectile flying into the net makes the net give and chime, so a
// hit reads at once (the projectile itself goes only ten seconds later).
#include <string>

#include "audio/music_data.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/animator.hpp"

class CatchReaction : public engine::Component {
  public:
    engine::Ref<engine::Animator> animator;
    std::string trigger = "Caught";
    std::string sound{MusicData::SFX_INGREDIENT_RIGHT};

    void onTriggerEnter2D(engine::SceneObject& other) override;
};

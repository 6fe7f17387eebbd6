#pragma once
// Dresses the game scene in the looks the player wears: each slot's image takes its look's
// picture as the scene starts. Pictures only: no zone, size or rule follows the picture.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/image.hpp"

namespace shop {

class SceneLooks : public engine::Component {
  public:
    engine::Ref<engine::Image> cauldron;
    engine::Ref<engine::Image> belt;
    engine::Ref<engine::Image> shop;

    void start() override;
};

}  // namespace shop

#pragma once
// The reward slot of the order panel: the picture of the buff the order pays.
#include <string_view>

#include "catalogue/buff.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class RewardBUffScript : public engine::Component {
  public:
    static constexpr std::string_view sPrefab = "Prefabs/Reward Buff Container";

    engine::Ref<engine::SceneObject> buffBg;

    // Null, or a buff without a picture, leaves the slot empty.
    void SetBuff(const Buff* buff);
};

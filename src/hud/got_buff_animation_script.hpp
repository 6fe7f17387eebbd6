#pragma once
// The buff fly-in: a reward slot with the buff's picture that pops up where the order paid
// it and slides into the HUD indicator of its buff. Its "Start" clip calls the hooks
// "MoveToSlot" and "Done" at its marks.
#include <string_view>

#include "catalogue/buff.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/hooks.hpp"

class GotBuffAnimationScript : public engine::Component, public engine::HookReceiver {
  public:
    static constexpr std::string_view sPrefab = "Prefabs/Got Buff Animation";

    const Buff* buff = nullptr;
    engine::Ref<engine::SceneObject> container;

    void SetBuff(const Buff* b);
    void StartAnimation();
    // Slides the container to the buff's indicator in 0.2 s.
    void MoveToSlot();
    void Done();

    bool onHook(std::string_view name, const engine::HookArg& arg) override;
};

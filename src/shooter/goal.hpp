#pragma once
// The practice target: sweeps back and forth along the scene's path "Path2" and keeps
// turning to face what it is aimed at.
#include "engine/physics/zone.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class Goal : public engine::Component {
  public:
    static constexpr float PASS_TIME = 10.0f;

    engine::Ref<engine::Zone2D> goalColliderArea;
    engine::Ref<engine::SceneObject> centerTarget;

    void start() override;
    void update(float dt) override;
};

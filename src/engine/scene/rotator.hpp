#pragma once
// Turns its object at a steady speed (demo scenes, loading spinners).
#include "engine/scene/component.hpp"

namespace engine {

class Rotator : public Component {
public:
    float degreesPerSecond = 90;
    void update(float dt) override;
};

}  // namespace engine

#pragma once
// The view of the scene: the screen shows world coordinates 0..1080 x 0..1920 directly;
// the camera only chooses the colour behind everything.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera : public Component {
public:
    Color background{0.13f, 0.09f, 0.19f, 1.0f};
};

}  // namespace engine

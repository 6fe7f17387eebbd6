#pragma once
// The view of the scene: the screen shows world coordinates 0..1080 x 0..1920 directly;
// the camera chooses the colour behind everything and can nudge the whole picture for a
// moment (a screen shake). Presses are mapped without the nudge.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera : public Component {
  public:
    Color background{0.13f, 0.09f, 0.19f, 1.0f};
    // Offset of the drawn picture in world units (y up); the background fills the gap.
    Vec2 shake;
};

}  // namespace engine

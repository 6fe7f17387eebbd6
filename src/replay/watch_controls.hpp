#pragma once
// Watching a replay in a window: Enter (or a tap on the strip at the top) goes 1x, 2x, 4x
// and back to 1x; Escape skips to the end. The strip says so. The player's own input
// never reaches the game being watched; these controls only hear it.
#include <vector>

#include "engine/input/input.hpp"
#include "engine/scene/handle.hpp"

namespace engine {
class World;
class SceneObject;
class Label;
}  // namespace engine

namespace replay {

class WatchControls {
public:
    // Only a window has someone watching; a headless playback runs flat out anyway.
    void setShown(bool shown) { shown_ = shown; }
    void start(engine::World& world);
    // The player's input of this step.
    void heard(const std::vector<engine::InputEvent>& live);
    void stop(engine::World& world);

private:
    void setSpeed(int speed);
    void place();

    bool shown_ = false, active_ = false;
    int speed_ = 1;
    engine::World* world_ = nullptr;
    engine::Ref<engine::SceneObject> strip_;
};

}  // namespace replay

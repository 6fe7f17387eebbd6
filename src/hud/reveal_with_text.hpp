#pragma once
// Parts of a panel that mean nothing without their text (the speech bubble, the reward):
// hidden while a label is empty, shown with the "In" trigger of their animator when it fills.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/label.hpp"

class RevealWithText : public engine::Component {
  public:
    engine::Ref<engine::Label> label;
    std::vector<engine::Ref<engine::SceneObject>> targets;

    void start() override;
    void update(float dt) override;

  private:
    void apply(bool shown, bool animate);
    bool shown_ = false;
};

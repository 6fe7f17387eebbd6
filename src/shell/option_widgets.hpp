#pragma once
// The options view's controls: a volume slider (drag or tap along the bar) and an on/off
// switch. Both show the player's settings as they are, also when F11 changes one.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/focus.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

class VolumeSlider : public engine::Component, public engine::Steerable {
  public:
    // "music" or "effects".
    std::string channel = "music";
    // The bar's filled part, the knob that rides it, and the value in words ("70%").
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::SceneObject> knob;
    engine::Ref<engine::Label> valueText;
    // Width of the bar in local units; the knob travels from -width/2 to +width/2.
    float width = 520;
    // Values snap to this step, so a drag writes the file only when the volume changes.
    float step = 0.05f;

    void start() override;
    void update(float dt) override;
    void onPointerDown() override;
    // Left and Right on the focused slider: two steps down or up.
    void steer(int step) override;

    float value() const;
    void setValue(float v);

  private:
    void followPointer();
    void show();
    bool dragging_ = false;
    unsigned shown_ = 0;
};

class OptionToggle : public engine::Component {
  public:
    // "reduceMotion", "fullScreen" or "dailyBoard" (taking part in the boards).
    std::string option;
    engine::Ref<engine::SceneObject> knob;
    engine::Ref<engine::Image> track;
    engine::Ref<engine::Label> stateText;
    engine::Color onColor{0.49f, 0.86f, 0.55f, 1};
    engine::Color offColor{0.45f, 0.36f, 0.58f, 1};
    float travel = 36;

    void awake() override;
    void start() override;
    void update(float dt) override;

    bool value() const;
    void toggle();

  private:
    void show();
    void toggleBoard();
    unsigned shown_ = 0;
};

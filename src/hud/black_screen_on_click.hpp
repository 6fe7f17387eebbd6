#pragma once
// A click catcher: a tap on its object goes to the one registered callback, or nowhere.
// With a Button on the same object it takes the button's clicks (its key action too).
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class BlackScreenOnClick : public engine::Component {
  public:
    class IBlackScreenOnClick {
      public:
        virtual ~IBlackScreenOnClick() = default;
        virtual void BlackScreenOnClick(engine::SceneObject& clickedGo) = 0;
    };

    // Null clears it. A callback that is a component is dropped when it goes.
    void setCallback(IBlackScreenOnClick* callback);
    // What a tap does: the callback hears about this object.
    void Click();

    void awake() override;
    void onPointerDown() override;

  private:
    IBlackScreenOnClick* callback = nullptr;
    engine::Ref<engine::Handled> callbackAlive;
    bool hasButton = false;
};

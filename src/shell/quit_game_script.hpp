#pragma once
// The double back press that leaves the game: the first press shows a notice and opens a
// window of timerTreshold seconds; a press inside it raises quitEvent.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/hooks.hpp"
#include "shell/scene_event.hpp"

class QuitGameScript : public engine::Component, public engine::HookReceiver {
  public:
    engine::Ref<engine::FadePanel> quitGameNotification;
    SceneEvent quitEvent;
    float timerTreshold = 3;
    float timerFadeOutStart = 2.5f;
    float timerFadeOut = 0.5f;
    float timerFadeIn = 0.2f;
    bool isPressEscapedOnce = false;

    void awake() override;
    void start() override;
    void update(float dt) override;

    // Ends the application: asks the platform to quit, then to end the process.
    void Quit();
    bool onHook(std::string_view name, const engine::HookArg& arg) override;

  private:
    void openWindow();
    void windowFrame(float dt, bool backCounts);
    // A back press that a button took (the options view closing) until the key is let go.
    bool backTakenByButton();

    bool inoperative_ = false;
    bool windowRunning_ = false;
    bool backTaken_ = false;
    float counter_ = 0;
    float length_ = 0;
};

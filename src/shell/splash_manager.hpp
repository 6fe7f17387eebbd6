#pragma once
// The splash scene: starts the advertising facility, plays the splash animation, and goes
// on to the menu when the animation calls switchScene (a tap gets there sooner).
#include "engine/scene/component.hpp"
#include "engine/ui/hooks.hpp"

class SplashManager : public engine::Component, public engine::HookReceiver {
  public:
    // The partner network whose consent flag the splash sets.
    static constexpr const char* CONSENT_NETWORK = "house";

    void start() override;
    void update(float dt) override;

    // Loads "Main Menu" (once).
    void switchScene();
    bool onHook(std::string_view name, const engine::HookArg& arg) override;

  private:
    bool switched_ = false;
};

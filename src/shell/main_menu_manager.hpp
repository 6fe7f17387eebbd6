#pragma once
// The main menu: fades in from black with its music, and the play button fades to black,
// lets the music go and starts a fresh game. The views are driven by their own buttons.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/hooks.hpp"
#include "engine/ui/popup.hpp"

class MainMenuManager : public engine::Component, public engine::HookReceiver {
  public:
    static constexpr const char* MENU_MUSIC = "Sounds/BGM/BGM-MainMenu";
    static constexpr const char* GAME_SCENE = "Game";
    static constexpr const char* PRACTICE_SCENE = "Shooter";

    engine::Ref<engine::FadePanel> blackOverlay;
    engine::Ref<engine::View> viewMain;
    engine::Ref<engine::View> viewOptions;
    engine::Ref<engine::View> viewOptionsBlack;

    void start() override;
    // The play button's action: black in 0.3 s, then the game.
    void Play();
    // The practice button's action: the same fade, then target practice.
    void Practice();
    // The daily button's action: today's daily game (its first finish of the day scores).
    void Daily();
    bool onHook(std::string_view name, const engine::HookArg& arg) override;

    bool playing() const { return playPressed_; }

  private:
    void leaveFor(const char* scene);
    bool playPressed_ = false;
};

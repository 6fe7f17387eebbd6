#pragma once
// A real window (SDL's dummy video driver) on a real scene, driven by SDL key and gamepad
// events as a player's keyboard and controller send them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/ui_system.hpp"

namespace focus_test {

inline void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

class WindowKeys : public ::testing::Test {
  protected:
    explicit WindowKeys(std::vector<std::string> args) : app_(makeApp(std::move(args))) {}
    ~WindowKeys() override {
        app_.reset();
        engine::setDataFolder(nullptr);
        engine::log::setQuiet(false);
    }

    engine::World& world() { return *app_->world(); }
    // The run leaves through a stand-in, counted in `lifecycle`.
    bool start() {
        if (!app_->start()) return false;
        auto life = std::make_unique<engine::TestLifecycle>();
        lifecycle = life.get();
        engine::setLifecycle(world(), std::move(life));
        return true;
    }
    // One frame that ran at least one step (a window frame shorter than a step runs none).
    void frame() {
        const auto before = world().frameCount();
        while (world().frameCount() == before) ASSERT_TRUE(app_->tick());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = k;
            e.key.keysym.mod = mod;
            push(e);
            frame();
        }
    }
    void pad(SDL_GameControllerButton b) {
        for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.cbutton.button = static_cast<Uint8>(b);
            push(e);
            frame();
        }
    }
    void stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        push(e);
        frame();
    }
    // The path of the focused control, "" while the ring is down.
    std::string focused() {
        auto* ui = world().subsystem<engine::UiSystem>();
        engine::HitArea* h = ui ? ui->focus().current() : nullptr;
        return h ? h->object().path() : "";
    }
    // Tab round once from where the focus is: every control it stops at, in order.
    std::vector<std::string> tabRound() {
        std::vector<std::string> seen{focused()};
        for (int i = 0; i < 30; ++i) {
            key(SDLK_TAB);
            if (focused() == seen.front()) break;
            seen.push_back(focused());
        }
        return seen;
    }
    // Presses the key until the focus is on `path` (at most ten times); whether it got there.
    bool moveTo(const std::string& path, SDL_Keycode k = SDLK_TAB) {
        for (int i = 0; i < 10 && focused() != path; ++i) key(k);
        return focused() == path;
    }
    // Frames until the condition holds (at most `seconds` of game time).
    template <class F>
    bool until(F&& done, float seconds = 5) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) frame();
        return done();
    }

    engine::TestLifecycle* lifecycle = nullptr;

  private:
    std::unique_ptr<engine::App> makeApp(std::vector<std::string> args) {
        engine::log::setQuiet(true);
        engine::setDataFolder(std::make_unique<engine::TestDataFolder>());
        return std::make_unique<engine::App>(engine::parseOptions(args).options);
    }
    std::unique_ptr<engine::App> app_;
};

}  // namespace focus_test

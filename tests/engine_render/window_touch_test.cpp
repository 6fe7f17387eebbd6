// A tap reaches the game once: as a finger, never again as the click SDL makes up from it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

namespace {

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0.5f, float y = 0.5f) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event click(Uint32 type, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    return e;
}

// What the steps of a frame took in: a long frame runs several, and the input goes to the first.
struct Probe : engine::Component {
    int presses = 0, ups = 0;
    bool held = false;
    void update(float) override {
        const engine::Input& in = world().input();
        presses += static_cast<int>(in.presses().size());
        ups += in.pointerUp() ? 1 : 0;
        held = in.pointerHeld();
    }
};

struct Window : ::testing::Test {
    Window() {
        engine::log::setQuiet(true);
        engine::setDataFolder(std::make_unique<engine::TestDataFolder>());
    }
    ~Window() override {
        engine::setDataFolder(nullptr);
        engine::log::setQuiet(false);
    }
    engine::App app{engine::parseOptions({"--scene", "Demo"}).options};
    engine::Ref<Probe> probe;
    // Frames until one runs a step: a window frame shorter than the step runs none, and the
    // input waits for the step that takes it in.
    const Probe& frame() {
        if (!probe) probe = &app.world()->create("Probe").add<Probe>();
        probe->presses = probe->ups = 0;
        const auto before = app.world()->frameCount();
        while (app.world()->frameCount() == before) EXPECT_TRUE(app.tick());
        return *probe;
    }
};

TEST_F(Window, AFingerIsOnePressAndItsMadeUpClickIsDropped) {
    ASSERT_TRUE(app.start());
    frame();  // the probe's first step
    push(finger(SDL_FINGERDOWN, 5));
    push(click(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(frame().presses, 1);

    // A second finger while the first is down is not a second pointer.
    push(finger(SDL_FINGERDOWN, 6, 0.2f, 0.2f));
    push(finger(SDL_FINGERMOTION, 6, 0.3f, 0.3f));
    EXPECT_EQ(frame().presses, 0);

    push(finger(SDL_FINGERUP, 5));
    push(click(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID));
    const auto& lifted = frame();
    EXPECT_EQ(lifted.ups, 1);
    EXPECT_FALSE(lifted.held);

    // A real mouse still clicks.
    push(click(SDL_MOUSEBUTTONDOWN, 0));
    EXPECT_EQ(frame().presses, 1);
}

}  // namespace

// The menu by keyboard and by gamepad alone, through the real window's events.
#include "focus/window_keys.hpp"

#include "engine/ui/popup.hpp"
#include "progress/settings.hpp"

namespace {

using focus_test::WindowKeys;

struct Menu : WindowKeys {
    Menu() : WindowKeys({"--scene", "Main Menu"}) {}
    void SetUp() override {
        ASSERT_TRUE(start());
        // The menu fades in from black; nothing can be pressed under the black.
        ASSERT_TRUE(until([&] { return !engine::UiSystem::focusable(world()).empty(); }));
    }
    bool open(const char* view) {
        auto* v = world().find(view);
        auto* panel = v ? v->get<engine::View>() : nullptr;
        return panel && v->activeInHierarchy() && panel->alpha > 0.99f;
    }
};

TEST_F(Menu, KeysMoveThroughTheMenuOpenACardAndComeBackToWhereTheyWere) {
    EXPECT_EQ(focused(), "") << "no ring before the first key";
    key(SDLK_TAB);
    EXPECT_EQ(focused(), "View Main/Play") << "the first move shows the ring on the first control";
    key(SDLK_DOWN);
    EXPECT_EQ(focused(), "View Main/Daily");
    key(SDLK_RIGHT);
    EXPECT_EQ(focused(), "View Main/Practice");
    key(SDLK_DOWN);
    EXPECT_EQ(focused(), "View Main/Options");
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(focused(), "View Main/Records") << "Shift+Tab goes back in reading order";
    key(SDLK_TAB);

    key(SDLK_RETURN);
    ASSERT_TRUE(until([&] { return open("Options Card/View Options"); }));
    EXPECT_EQ(focused().rfind("Options Card/View Options/", 0), 0u) << "the card's controls, not the menu under it: " << focused();
    EXPECT_EQ(focused(), "Options Card/View Options/Music");
    const float music = Settings::of(world()).musicVolume();
    key(SDLK_LEFT);
    EXPECT_NEAR(Settings::of(world()).musicVolume(), music - 0.1f, 1e-4) << "Left turns the focused slider down";
    EXPECT_EQ(focused(), "Options Card/View Options/Music") << "and keeps the focus on it";
    for (const auto& path : tabRound()) EXPECT_EQ(path.rfind("Options Card/View Options/", 0), 0u) << path;

    key(SDLK_ESCAPE);
    ASSERT_TRUE(until([&] { return !world().find("Options Card/View Options")->activeInHierarchy(); }));
    frame();  // the focus follows on the next frame
    EXPECT_EQ(focused(), "View Main/Options") << "back where the card was opened from";
    EXPECT_EQ(lifecycle->quits, 0) << "the Escape that closed the card is no first press of the quit";

    // The double back quits from the menu itself, ring or not.
    key(SDLK_ESCAPE);
    EXPECT_EQ(lifecycle->quits, 0);
    key(SDLK_ESCAPE);
    EXPECT_EQ(lifecycle->quits, 1);
}

// Every card the menu opens (records, options, board, and any page added later) gets the
// focus by being on top: its controls only, and Escape brings it back to where it was.
TEST_F(Menu, EveryCardTheMenuOpensIsWalkedByKeysAlone) {
    key(SDLK_TAB);
    std::vector<std::string> openers;
    for (engine::HitArea* h : engine::UiSystem::focusable(world()))
        if (auto* b = dynamic_cast<engine::Button*>(h); b && !b->opens.empty()) openers.push_back(b->object().path());
    ASSERT_GE(openers.size(), 3u);
    for (const std::string& opener : openers) {
        SCOPED_TRACE(opener);
        ASSERT_TRUE(moveTo(opener)) << focused();
        auto* view = world().find(opener)->get<engine::Button>()->opens.back().get();
        ASSERT_NE(view, nullptr);
        key(SDLK_RETURN);
        ASSERT_TRUE(until([&] { return view->alpha > 0.99f; }));
        frame();
        const auto round = tabRound();
        EXPECT_FALSE(round.empty());
        for (const auto& path : round) EXPECT_NE(path.rfind("View Main/", 0), 0u) << path << " lies under the card";
        key(SDLK_ESCAPE);
        ASSERT_TRUE(until([&] { return !view->object().activeInHierarchy(); }));
        frame();
        EXPECT_EQ(focused(), opener);
    }
    EXPECT_EQ(lifecycle->quits, 0);
}

TEST_F(Menu, EnterPressesTheFocusedControlNotTheCardsConfirm) {
    key(SDLK_TAB);
    // Board: Enter must open it, not press Play.
    ASSERT_TRUE(moveTo("View Main/Board", SDLK_DOWN)) << focused();
    key(SDLK_RETURN);
    ASSERT_TRUE(until([&] { return open("View Board"); }));
    EXPECT_EQ(world().find("View Main/Play")->get<engine::Button>()->clicks(), 0);
    // A mouse click puts the ring away; Enter then does what it always did (the card's Done).
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 1;
    e.button.y = 1;
    focus_test::push(e);
    frame();
    EXPECT_EQ(focused(), "");
    key(SDLK_RETURN);
    EXPECT_TRUE(until([&] { return !world().find("View Board")->activeInHierarchy(); }));
}

TEST_F(Menu, AGamepadDrivesTheMenuWithItsPadStickAndButtons) {
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "View Main/Play");
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "View Main/Daily");
    // The stick: pushed over moves once, held moves no more, back to the middle and again.
    stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(focused(), "View Main/Practice");
    stick(SDL_CONTROLLER_AXIS_LEFTX, 31000);
    stick(SDL_CONTROLLER_AXIS_LEFTX, 2000);
    stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);  // SDL's y grows downwards
    EXPECT_EQ(focused(), "View Main/Options");
    stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(focused(), "View Main/Records");
    pad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([&] { return open("Records Card/View Records"); }));
    pad(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(until([&] { return !world().find("Records Card/View Records")->activeInHierarchy(); }));
    frame();
    EXPECT_EQ(focused(), "View Main/Records");
    EXPECT_EQ(lifecycle->quits, 0);
}

}  // namespace

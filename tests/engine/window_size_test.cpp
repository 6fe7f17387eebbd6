// The real program in a real window (Xvfb, no window manager): after full screen is asked
// for (F11, or the saved option at start) or the window is resized, the picture is laid
// out for the size the window really has and a click where a button is drawn presses it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/platform/data_folder.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/viewport.hpp"
#include "engine/scene/scene_object.hpp"
#include "support/harness.hpp"
#include "support/program.hpp"
#include "support/xvfb.hpp"

namespace {

using namespace std::chrono_literals;
using testing_support::Program;

bool onPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

struct Xdo {
    bool ok = false;
    std::string out;
};

Xdo xdotool(const std::string& display, const std::string& args) {
    Xdo r;
    FILE* p = ::popen(("DISPLAY=" + display + " xdotool " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return r;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    r.ok = ::pclose(p) == 0;
    return r;
}

struct Geometry {
    int width = 0, height = 0;
};

Geometry windowSize(const std::string& display) {
    Geometry g;
    const std::string shell = xdotool(display, "search --name Brewmire getwindowgeometry --shell").out;
    std::sscanf(shell.c_str() + std::min(shell.size(), shell.find("WIDTH=")), "WIDTH=%d", &g.width);
    std::sscanf(shell.c_str() + std::min(shell.size(), shell.find("HEIGHT=")), "HEIGHT=%d", &g.height);
    return g;
}

// Where the menu's Play button sits in the logical screen (the scene's own layout).
engine::Vec2 playButton() {
    testing_support::Harness h;
    EXPECT_TRUE(h.load("Main Menu"));
    h.step();
    engine::SceneObject* play = h.world->find("View Main/Play");
    EXPECT_NE(play, nullptr);
    return play ? play->worldPosition().xy() : engine::Vec2{};
}

bool black(const engine::Pixels& p, int x, int y) {
    const engine::Color c = p.at(x, y);
    return c.r == 0 && c.g == 0 && c.b == 0;
}

// The picture's extent along the middle row and column: it fills the letterboxed screen
// laid out for the window's size, with the bars (if any) black around it.
void expectLaidOutFor(const engine::Pixels& shot, const Geometry& g) {
    ASSERT_EQ(shot.width, g.width);
    ASSERT_EQ(shot.height, g.height);
    const engine::Viewport v = engine::Viewport::fit(g.width, g.height);
    const int left = static_cast<int>(v.x), right = static_cast<int>(v.x + v.width()) - 1;
    const int top = static_cast<int>(v.y), bottom = static_cast<int>(v.y + v.height()) - 1;
    const int midX = g.width / 2, midY = g.height / 2;
    for (auto [x, y] : {std::pair{left + 1, midY}, {right - 1, midY}, {midX, top + 1}, {midX, bottom - 1}})
        EXPECT_FALSE(black(shot, x, y)) << "the picture does not reach " << x << "," << y;
    if (left > 1) {
        EXPECT_TRUE(black(shot, left - 2, midY)) << "a bar on the left";
    }
    if (right < g.width - 2) {
        EXPECT_TRUE(black(shot, right + 2, midY)) << "a bar on the right";
    }
}

// One player's window on its own X server, with its own data folder and outputs.
struct WindowRun {
    testing_support::Xvfb x;
    engine::TestDataFolder data, outputs;
    std::filesystem::path log = outputs.path() / "run.log", shot = outputs.path() / "shot.png";
    std::unique_ptr<Program> program;

    explicit WindowRun(bool fullScreen) {
        std::ofstream(data.path() / "settings.json")
            << R"({"reduceMotion": true, "fullScreen": )" << (fullScreen ? "true" : "false") << "}";
        if (!x.available()) return;
        // It ends by itself, its last frame the screenshot, long enough after the click
        // for a loaded machine.
        program = std::make_unique<Program>(
            std::vector<std::string>{"--scene", "Main Menu", "--seconds", "45", "--log", log.string(), "--screenshot",
                                     shot.string()},
            std::vector<std::string>{"DISPLAY=" + x.display(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11",
                                     "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null", "BREWMIRE_WINDOW_SIZE=450x800",
                                     "BREWMIRE_DATA_DIR=" + data.path().string()},
            outputs.path());
    }
    bool logged(const char* line) const { return testing_support::readFile(log).find(line) != std::string::npos; }
};

TEST(WindowSize, AfterFullScreenOrAResizeThePictureAndClicksUseTheWindowsRealSize) {
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is needed (scripts/install-deps)";
    const engine::Vec2 play = playButton();
    struct Case {
        const char* what;
        bool fullScreenAtStart;
        std::string change;  // xdotool's command once the menu shows
    } cases[] = {
        {"F11", false, "search --name Brewmire windowfocus --sync key F11"},
        {"full screen from the saved options", true, ""},
        {"a resize", false, "search --name Brewmire windowsize --sync %1 600 700"},
    };
    // The runs play side by side: each lasts its whole time for the screenshot at its end.
    std::vector<std::unique_ptr<WindowRun>> runs;
    for (const Case& c : cases) runs.push_back(std::make_unique<WindowRun>(c.fullScreenAtStart));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        WindowRun& r = *runs[i];
        ASSERT_TRUE(r.program && r.program->started()) << "Xvfb or the program did not start";
        ASSERT_TRUE(Program::waitUntil([&] { return r.logged("Scene \"Main Menu\" started"); }, 60s));
        ASSERT_TRUE(Program::waitUntil([&] { return windowSize(r.x.display()).width > 0; }, 60s))
            << r.program->standardError();
        if (!cases[i].change.empty()) {
            EXPECT_TRUE(xdotool(r.x.display(), cases[i].change).ok) << cases[i].change;
        }
    }
    // The desktop's answer to full screen (here none: there is no window manager) is awaited,
    // and the game says when it gave up on it.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        if (cases[i].change.find("F11") == std::string::npos && !cases[i].fullScreenAtStart) continue;
        EXPECT_TRUE(Program::waitUntil([&] { return runs[i]->logged("did not make the window full screen"); }, 30s));
    }
    std::vector<Geometry> sizes;
    std::vector<engine::Vec2> clicks;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const Geometry g = sizes.emplace_back(windowSize(runs[i]->x.display()));
        const engine::Vec2 at = clicks.emplace_back(engine::Viewport::fit(g.width, g.height).toOutput(play));
        // As a window manager would, the window clicked has the focus; the press comes a
        // moment after the pointer got there, as a hand's does. On a heavily loaded X server
        // a made-up click is now and then lost: it is tried again, always at the same place,
        // so a click mapped wrongly misses every time.
        bool started = false;
        for (int attempt = 0; attempt < 3 && !started; ++attempt) {
            EXPECT_TRUE(xdotool(runs[i]->x.display(), "search --name Brewmire windowfocus --sync %1 mousemove --window %1 " +
                                                          std::to_string(static_cast<int>(at.x)) + " " +
                                                          std::to_string(static_cast<int>(at.y)) + " sleep 0.3 click 1")
                            .ok);
            // The game's scene draws its first order as it starts.
            started = Program::waitUntil([&] { return runs[i]->logged("Calculate currentChance"); }, 6s);
        }
        EXPECT_TRUE(started) << "the click at " << at.x << "," << at.y << " in a " << g.width << "x" << g.height
                             << " window missed Play\n"
                             << testing_support::readFile(runs[i]->log);
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(runs[i]->program->wait(120s).code, 0) << runs[i]->program->standardError();
        auto pixels = engine::decodeImageFile(runs[i]->shot.string());
        ASSERT_TRUE(pixels) << "no screenshot";
        expectLaidOutFor(*pixels, sizes[i]);
    }
}

}  // namespace

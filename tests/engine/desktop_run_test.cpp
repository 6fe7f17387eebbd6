// The real program as a player starts it from a terminal: what it says on stderr, how it
// exits, and what it leaves in the data folder.
#include <gtest/gtest.h>

#include "engine/platform/data_folder.hpp"
#include "support/program.hpp"
#include "support/xvfb.hpp"

namespace {

using testing_support::Program;

bool isEmpty(const std::filesystem::path& folder) {
    return std::filesystem::is_empty(folder);
}

// Without a display SDL would quietly draw offscreen: the game ran unseen and wrote the save.
TEST(DesktopRun, WithoutADisplayOnlyAVideoDriverChosenOnPurposeRuns) {
    testing_support::Xvfb x;
    struct Case {
        std::string what;
        std::vector<std::string> env;
        bool runs;
    };
    std::vector<Case> cases{{"no display", {"DISPLAY", "WAYLAND_DISPLAY"}, false},
                            {"the dummy driver chosen", {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=dummy"}, true}};
    if (x.available()) cases.push_back({"a real display", {"DISPLAY=" + x.display(), "WAYLAND_DISPLAY"}, true});
    else ADD_FAILURE() << "Xvfb did not start; the real window is not tried";
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TestDataFolder data, outputs;
        c.env.push_back("BREWMIRE_DATA_DIR=" + data.path().string());
        Program run({"--scene", "Main Menu", "--frames", "20"}, c.env, outputs.path());
        ASSERT_TRUE(run.started());
        const auto exit = run.wait();
        EXPECT_EQ(exit.code, c.runs ? 0 : 1) << run.standardError();
        EXPECT_EQ(isEmpty(data.path()), !c.runs) << "the menu loads (and first writes) the save only when it runs";
        if (c.runs) continue;
        EXPECT_NE(run.standardError().find("no display to open a window on; run with --headless to play without one"),
                  std::string::npos)
            << run.standardError();
    }
}

TEST(DesktopRun, ABadFlagIsOneLineTheUsageAndExitCodeOne) {
    const std::vector<std::vector<std::string>> lines{
        {"--frames", "many"}, {"--dt", "0"}, {"--seconds"}, {"--autoplay=2"}, {"--no-such-flag"}};
    for (const auto& args : lines) {
        SCOPED_TRACE(args.front());
        engine::TestDataFolder outputs;
        Program run(args, {}, outputs.path());
        ASSERT_TRUE(run.started());
        EXPECT_EQ(run.wait().code, 1);
        const std::string err = run.standardError();
        EXPECT_EQ(err.rfind("brewmire: ", 0), 0u) << err;
        EXPECT_NE(err.find("Usage: brewmire"), std::string::npos) << err;
    }
}

// What the libraries print (a missing sound card, a missing session bus) goes into the log
// with everything else once the log is a file.
TEST(DesktopRun, WithALogFileNothingReachesStderr) {
    engine::TestDataFolder data, outputs;
    const auto log = outputs.path() / "run.log";
    Program run({"--scene", "Main Menu", "--frames", "20", "--log", log.string()},
                {"SDL_VIDEODRIVER=dummy", "BREWMIRE_DATA_DIR=" + data.path().string()}, outputs.path());
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait().code, 0);
    EXPECT_EQ(run.standardError(), "");
    EXPECT_NE(testing_support::readFile(log).find("Ran 20 frames"), std::string::npos);
}

}  // namespace

// Runs that cannot do what was asked stop at once with one clear line and a non-zero exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"

namespace {

// Silences the log for a scope. The destructor also runs when an ASSERT returns early, so later
// tests are not left quiet. It sets false rather than the earlier value, so an inner Quiet would
// end an outer one.
struct Quiet {
    Quiet() { engine::log::setQuiet(true); }
    ~Quiet() { engine::log::setQuiet(false); }
};

TEST(AppErrors, AnUnwritableOutputIsOneLineAndNoRun) {
    engine::TestDataFolder folder;
    const std::string missingFolder = (folder.path() / "no/such/folder/out").string();
    const std::string aFolder = folder.path().string();
    struct Case {
        std::string flag, path, why;
    };
    // A missing parent folder is tried with each flag, a path that is itself a folder with
    // --screenshot. The temporary folder starts without no/such/folder, which makes the first
    // three fail.
    for (const Case& c : {Case{"--log", missingFolder, "No such file or directory"},
                          Case{"--screenshot", missingFolder, "No such file or directory"},
                          Case{"--audio-out", missingFolder, "No such file or directory"},
                          Case{"--screenshot", aFolder, "it is a folder"}}) {
        SCOPED_TRACE(c.flag + " " + c.path);
        auto parsed = engine::parseOptions({"--headless", "--frames", "1", "--scene", "Demo", c.flag, c.path});
        // Parsing accepts these paths; it is the run that refuses them. Without this check a
        // parser error could pass for the failure under test.
        ASSERT_TRUE(parsed.error.empty());
        Quiet quiet;
        // Captures the lines even while Quiet is active, so the exact text can be compared without
        // printing it.
        engine::log::Capture log;
        EXPECT_EQ(engine::App(parsed.options).run(), 1);
        // Fatal, because lines()[0] is read next. Exactly one line also shows that nothing else
        // was logged before the run gave up.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, "cannot write " + c.flag + " " + c.path + ": " + c.why);
    }
    EXPECT_TRUE(std::filesystem::is_directory(aFolder)) << "a check never removes what was there";
}

TEST(AppErrors, AWritableOutputIsLeftAsItWas) {
    engine::TestDataFolder folder;
    // One headless frame lets the run end by itself and return 0, the counterpart to the refusals
    // above.
    auto parsed = engine::parseOptions({"--headless", "--frames", "1", "--scene", "Demo", "--screenshot",
                                        (folder.path() / "shot.png").string()});
    Quiet quiet;
    EXPECT_EQ(engine::App(parsed.options).run(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "shot.png"));
}

TEST(AppErrors, NoDisplayWithoutHeadlessStopsAndSuggestsHeadless) {
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // Replaces the data folder for the whole process, so it has to be undone before the test ends.
    engine::setDataFolder(std::make_unique<engine::TestDataFolder>());
    auto parsed = engine::parseOptions({"--frames", "1", "--scene", "Demo"});
    Quiet quiet;
    engine::log::Capture log;
    // This and the next check are EXPECTs, so a failure still reaches the reset below and the
    // temporary folder does not leak into later tests.
    EXPECT_EQ(engine::App(parsed.options).run(), 1);
    EXPECT_TRUE(log.contains("no display to open a window on; run with --headless to play without one"));
    engine::setDataFolder(nullptr);
}

}  // namespace

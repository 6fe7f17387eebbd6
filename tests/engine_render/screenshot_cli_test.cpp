// The command line's headless screenshot: the demo scene's last frame as PNG.
#include "support/presentation.hpp"

#include "engine/app/app.hpp"
#include "engine/platform/data_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

TEST(ScreenshotOption, HeadlessRunSavesItsLastFrame) {
    log::setQuiet(true);
    TestDataFolder scratch;  // a folder of this run's own: parallel runs never share the file
    std::string file = (scratch.path() / "brewmire-demo.png").string();
    auto parsed = parseOptions({"--headless", "--scene", "Demo", "--frames", "3", "--seed", "1", "--screenshot", file});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(App(parsed.options).run(), 0);
    log::setQuiet(false);
    auto px = decodeImageFile(file);
    ASSERT_TRUE(px);
    EXPECT_EQ(px->width, 1080);
    EXPECT_EQ(px->height, 1920);
    // The cauldron's brew is green, the background behind the title the camera's purple.
    Color brew = testing_support::probe(*px, 540, 1010 + 252 - 130 * 1.4f);
    EXPECT_GT(brew.g, brew.r + 0.2f);
    EXPECT_TRUE(testing_support::near(testing_support::probe(*px, 40, 1880), {0x2a / 255.0f, 0x1d / 255.0f, 0x3f / 255.0f, 1}));
}

}  // namespace

namespace {

// A full disk: the write fails part way, and the run says so instead of "Screenshot written".
TEST(ScreenshotOption, AFailedWriteIsAnErrorAndAFailingExitCode) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    log::setQuiet(true);
    log::Capture log;
    auto parsed = parseOptions({"--headless", "--scene", "Demo", "--frames", "2", "--screenshot", "/dev/full"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(App(parsed.options).run(), 1);
    log::setQuiet(false);
    EXPECT_TRUE(log.contains("Screenshot /dev/full: cannot write (No space left on device)"))
        << ::testing::PrintToString(log.texts());
    EXPECT_FALSE(log.contains("Screenshot written"));
}

}  // namespace

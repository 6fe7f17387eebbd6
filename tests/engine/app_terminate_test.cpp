// Leaving through the quit widget (quit, then terminate) ends the run with this frame and
// keeps what it recorded: the sound file, the screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/app.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

namespace {

// Leaves the way the quit widget does, from inside a frame's update.
struct Leaver : engine::Component {
    int frames = 0;
    void update(float) override {
        if (++frames < 30) return;
        engine::lifecycle(world()).quit();
        engine::lifecycle(world()).terminate();
    }
};

TEST(AppTerminate, EndsWithTheFrameAndKeepsTheRecordingAndTheScreenshot) {
    engine::TestDataFolder folder;
    const std::string wav = (folder.path() / "run.wav").string();
    const std::string png = (folder.path() / "run.png").string();
    auto parsed = engine::parseOptions(
        {"--headless", "--scene", "Demo", "--seed", "1", "--audio-out", wav, "--screenshot", png});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // In a child process: an exit in the middle of a frame would end it with code 0, not 3.
    EXPECT_EXIT(
        {
            engine::log::setQuiet(true);
            {
                engine::App app(parsed.options);
                if (!app.start()) std::_Exit(1);
                app.world()->create("Leaver").add<Leaver>();
                int frames = 0;
                while (frames < 100 && app.tick()) ++frames;
                if (frames != 30 || app.finish() != 0) std::_Exit(2);  // it ends with that frame
            }
            // The next run in the same process starts afresh, not already asked to quit.
            engine::App next(engine::parseOptions({"--headless", "--scene", "Demo"}).options);
            if (!next.start() || !next.tick()) std::_Exit(4);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_TRUE(std::filesystem::exists(png));
    auto recorded = engine::audio::decodeFile(wav);
    ASSERT_TRUE(recorded) << "the recording's header was never written";
    EXPECT_NEAR(recorded->length(), 30.0f / 60.0f, 0.02f);
}

}  // namespace

// Device services: advertising providers, sharing, the clock.
#include "support/harness.hpp"

#include "engine/platform/advertising.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/house_ads.hpp"
#include "engine/platform/share.hpp"
#include "engine/render/pixels.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(Advertising, DesktopDefaultIsNeverReady) {
    auto ads = makeAdvertising("");
    ads->loadInterstitial();
    EXPECT_FALSE(ads->isInterstitialReady());
    ads->showBanner(BannerEdge::Top);
    EXPECT_FALSE(ads->bannerShown());
}

TEST(Advertising, HouseCardShowsClosesAndReportsCompletion) {
    testing_support::Harness h;
    HouseAdvertising ads;
    std::vector<std::string> done;
    int id = ads.onInterstitialCompleted([&](const std::string& n, const std::string& p) { done.push_back(n + "/" + p); });
    EXPECT_FALSE(ads.isInterstitialReady());
    ads.loadInterstitial("default");
    EXPECT_TRUE(ads.isInterstitialReady());
    ads.showInterstitial("default");
    ASSERT_NE(ads.card(), nullptr);
    EXPECT_FALSE(ads.isInterstitialReady()) << "one card at a time";
    h.step();
    EXPECT_TRUE(done.empty());
    h.tap({920, 1480});  // its close control
    h.step(2);
    EXPECT_EQ(done, (std::vector<std::string>{"house/default"}));
    EXPECT_EQ(ads.card(), nullptr);
    ads.unsubscribe(id);

    ads.showBanner(BannerEdge::Top);
    EXPECT_TRUE(ads.bannerShown());
    ads.hideBanner();
    h.step();
    EXPECT_FALSE(ads.bannerShown());
}

TEST(Share, WritesTheFrameAndHandsItToTheMailProgramAsArguments) {
    testing_support::Harness h;
    auto folder = std::make_unique<TestDataFolder>();
    fs::path dir = folder->path();
    setDataFolder(std::move(folder));
    // A stand-in mail program that records the arguments it was given, one per line.
    fs::path bin = dir / "bin";
    fs::create_directories(bin);
    fs::path argsFile = dir / "args.txt";
    {
        std::ofstream script(bin / "xdg-email");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << argsFile.string() << "'\n";
    }
    fs::permissions(bin / "xdg-email", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    DesktopShare share(true);
    std::string message = "Lets play brewmire and show me how big your score is! $(touch /tmp/x) 'q'";
    EXPECT_TRUE(share.shareScreenshot("brewmire-42", message, "Trick or Treat!"));
    setenv("PATH", oldPath.c_str(), 1);

    fs::path png = dir / "brewmire-42.png";
    ASSERT_TRUE(fs::exists(png));
    auto px = decodeImageFile(png.string());
    ASSERT_TRUE(px);
    EXPECT_EQ(px->width, 1080);
    std::ifstream in(argsFile);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    EXPECT_EQ(args, (std::vector<std::string>{"--subject", "Trick or Treat!", "--body", message, "--attach", png.string()}));
    EXPECT_FALSE(share.shareScreenshot("../escape", "m", "s")) << "names stay inside the data folder";
    setDataFolder(nullptr);
}

TEST(Share, WithoutAMailProgramTheFileIsLogged) {
    testing_support::Harness h;
    auto folder = std::make_unique<TestDataFolder>();
    fs::path dir = folder->path();
    setDataFolder(std::move(folder));
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", dir.string().c_str(), 1);
    EXPECT_TRUE(DesktopShare(true).shareScreenshot("brewmire-7", "m", "s"));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(h.logged("Share: screenshot saved to " + (dir / "brewmire-7.png").string()));
    setDataFolder(nullptr);
}

TEST(Clock, TheDeviceClockReadsTheLocalTime) {
    for (int attempt = 0; attempt < 3; ++attempt) {  // a minute may turn between the reads
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        const LocalTime now = deviceClock().now();
        if (now.minute != local.tm_min) continue;
        EXPECT_EQ(now.year, local.tm_year + 1900);
        EXPECT_EQ(now.month, local.tm_mon + 1);
        EXPECT_EQ(now.day, local.tm_mday);
        EXPECT_EQ(now.hour, local.tm_hour);
        EXPECT_LT(now.millisecond, 1000);
        return;
    }
    FAIL() << "the device clock's minute never matched the local time";
}

}  // namespace

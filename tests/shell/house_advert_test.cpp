// The game's own adverts: the card and banner it ships as prefabs, through the engine's
// card provider.
#include "support/harness.hpp"

#include "engine/platform/advertising.hpp"
#include "engine/platform/card_ads.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(HouseAdvert, TheCardShowsClosesByItsControlAndReportsCompletion) {
    testing_support::Harness h;
    auto made = engine::makeAdvertising(*h.world, "house");
    // The cast proves which provider was made and gives access to card(), through which the test
    // looks at the object on screen.
    auto* ads = dynamic_cast<engine::CardAdvertising*>(made.get());
    ASSERT_NE(ads, nullptr) << "the game adds its house adverts";
    std::vector<std::string> done;
    int id = ads->onInterstitialCompleted([&](const std::string& n, const std::string& p) { done.push_back(n + "/" + p); });
    EXPECT_FALSE(ads->isInterstitialReady());
    ads->loadInterstitial("default");
    EXPECT_TRUE(ads->isInterstitialReady());
    ads->showInterstitial("default");
    ASSERT_NE(ads->card(), nullptr);
    EXPECT_NE(ads->card()->find("Title"), nullptr) << "built from its prefab";
    EXPECT_FALSE(ads->isInterstitialReady()) << "one card at a time";
    h.step();
    // This tap lands beside the card and must neither close it nor report a completion, which is
    // why the list is still empty after the next step.
    h.tap({540, 300});  // the backdrop takes presses beside the card
    h.step();
    EXPECT_TRUE(done.empty());
    h.tap({920, 1480});  // its close control
    h.step(2);
    EXPECT_EQ(done, (std::vector<std::string>{"house/default"}));
    EXPECT_EQ(ads->card(), nullptr);
    // The listener holds a reference to the list above, which is destroyed before the provider, so
    // it is removed once its part is done.
    ads->unsubscribe(id);

    ads->showBanner(engine::BannerEdge::Top);
    ASSERT_TRUE(ads->bannerShown());
    h.step();
    // Changing the scene must not take the banner down; only hideBanner does that here.
    h.load("Main Menu");
    EXPECT_TRUE(ads->bannerShown()) << "a banner stays up across scenes";
    ads->hideBanner();
    h.step();
    EXPECT_FALSE(ads->bannerShown());
}

TEST(HouseAdvert, AMissingCardIsToldOnceAndNeverReady) {
    testing_support::Harness h;
    // The same missing prefab serves as card and banner. Two loads, a show and a banner request
    // all run into it, yet the log may name it just once. Showing without a ready card has to
    // leave card() null.
    engine::CardAdvertising ads(*h.world, "house", "Prefabs/Ads/Nothing Here", "Prefabs/Ads/Nothing Here");
    ads.loadInterstitial();
    ads.loadInterstitial();
    EXPECT_FALSE(ads.isInterstitialReady());
    ads.showInterstitial();
    EXPECT_EQ(ads.card(), nullptr);
    ads.showBanner(engine::BannerEdge::Bottom);
    EXPECT_FALSE(ads.bannerShown());
    const auto lines = h.log.texts();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Nothing Here.json is missing") != std::string::npos; }),
              1);
}

}  // namespace

#pragma once
// An advertising provider whose banner and interstitial are the game's own prefabs: the
// engine places and removes them and reports completion, the prefabs say what they show.
// The card closes through the Button on its child named "Close".
#include <string>

#include "engine/platform/advertising.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

class Button;

class CardAdvertising final : public Advertising {
public:
    // Shows in `world`; `network` is what completion reports; the prefabs are resource paths.
    CardAdvertising(World& world, std::string network, std::string bannerPrefab, std::string cardPrefab);
    ~CardAdvertising() override;

    void showBanner(BannerEdge edge) override;
    void hideBanner() override;
    bool bannerShown() const override;
    // Ready once the card's prefab is there (a missing one is told once and never ready).
    void loadInterstitial(const std::string& placement = kDefaultPlacement) override;
    bool isInterstitialReady(const std::string& placement = kDefaultPlacement) override;
    void showInterstitial(const std::string& placement = kDefaultPlacement) override;
    // The card on screen, if any.
    SceneObject* card() const { return card_.get(); }
    void closeCard();

private:
    World& world_;
    std::string network_;
    std::string bannerPrefab_;
    std::string cardPrefab_;
    Ref<SceneObject> banner_;
    Ref<SceneObject> card_;
    Ref<Button> close_;
    std::string cardPlacement_;
    bool ready_ = false;
    bool told_ = false;
};

}  // namespace engine

#pragma once
// The "house" advertising provider: adverts for Brewmire itself, drawn by the game.
#include "engine/platform/advertising.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

class Button;


class HouseAdvertising final : public Advertising {
public:
    static constexpr const char* kNetwork = "house";
    ~HouseAdvertising() override;

    void showBanner(BannerEdge edge) override;
    void hideBanner() override;
    bool bannerShown() const override;
    void loadInterstitial(const std::string& placement = kDefaultPlacement) override;
    bool isInterstitialReady(const std::string& placement = kDefaultPlacement) override;
    void showInterstitial(const std::string& placement = kDefaultPlacement) override;
    // The card on screen, if any (tests press its close control).
    SceneObject* card() const { return card_.get(); }
    void closeCard();

private:
    Ref<SceneObject> banner_;
    Ref<SceneObject> card_;
    Ref<Button> close_;
    std::string cardPlacement_;
    bool ready_ = false;
};

}  // namespace engine

/*
 * Puts up a banner and a closable card built from prefabs, and reports completion when the card
 * closes. Loading arms one showing and a successful showing spends it, so the card has to be
 * loaded again before the next. The button and a direct call close the card by the same path,
 * which reports a card at most once.
 */
#include "engine/platform/card_ads.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/hit_area.hpp"

namespace engine {
namespace {

// Where the banner's centre goes at each edge of the screen.
constexpr float kBannerInset = 60;

// Null when the prefab cannot be loaded; both callers then show nothing.
SceneObject* build(World& w, const std::string& prefab) {
    TemplatePtr t = Resources::load(prefab, Resources::IfMissing::Report);
    return t ? instantiate(w, *t) : nullptr;
}

}  // namespace

CardAdvertising::CardAdvertising(World& world, std::string network, std::string bannerPrefab, std::string cardPrefab)
    : world_(world), network_(std::move(network)), bannerPrefab_(std::move(bannerPrefab)), cardPrefab_(std::move(cardPrefab)) {}

CardAdvertising::~CardAdvertising() {
    // The card's close control must not call back into a provider that is gone.
    if (Button* b = close_.get()) b->onClick = nullptr;
}

void CardAdvertising::showBanner(BannerEdge edge) {
    if (banner_) return;
    SceneObject* root = build(world_, bannerPrefab_);
    if (!root) return;
    // y grows upwards, so Top is the screen's height less the inset: 1920 - 60 = 1860.
    const float y = edge == BannerEdge::Top ? World::kScreen.y - kBannerInset : kBannerInset;
    root->localPosition = {World::kScreen.x / 2, y, 0};
    world_.keepAcrossScenes(*root);  // banners stay up across scenes until hidden
    banner_ = Ref<SceneObject>(root);
}

void CardAdvertising::hideBanner() {
    if (SceneObject* b = banner_.get()) b->world().destroy(b);
    banner_.reset();
}

bool CardAdvertising::bannerShown() const { return banner_ && !banner_->destroyed(); }

void CardAdvertising::loadInterstitial(const std::string&) {
    if (ready_) return;
    ready_ = Resources::findFile(cardPrefab_, {".json"}).has_value();
    // A missing prefab is looked for again at each call, but logged only the first time.
    if (ready_ || told_) return;
    told_ = true;
    log::error("Advertising: {0}.json is missing; no interstitial this run", cardPrefab_);
}

bool CardAdvertising::isInterstitialReady(const std::string&) { return ready_ && !card_; }

void CardAdvertising::showInterstitial(const std::string& placement) {
    if (!isInterstitialReady(placement)) {
        log::info("Advertising: interstitial \"{0}\" is not ready", placement);
        return;
    }
    SceneObject* root = build(world_, cardPrefab_);
    if (!root) return;
    // Spent only once the card is built: a failed build leaves the provider ready.
    ready_ = false;
    cardPlacement_ = placement;
    // Set before the button is looked for, because closeCard() does nothing without it: a card
    // lacking its button would stay up and never report completion.
    card_ = Ref<SceneObject>(root);
    SceneObject* close = root->find("Close");
    if (Button* button = close ? close->get<Button>() : nullptr) {
        button->onClick = [this] { closeCard(); };
        close_ = Ref<Button>(button);
    } else {
        log::error("Advertising: {0} has no \"Close\" button; the card closes at once", cardPrefab_);
        return closeCard();
    }
    log::info("Advertising: {0} interstitial shown for \"{1}\"", network_, placement);
}

void CardAdvertising::closeCard() {
    SceneObject* c = card_.get();
    if (!c) return;
    c->world().destroy(c);
    // Cleared before completion is fired, so a listener already finds no card up.
    card_.reset();
    fireCompleted(network_, cardPlacement_);
}

}  // namespace engine

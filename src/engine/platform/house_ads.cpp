/*
 * Builds a banner and a full-screen card from plain scene objects in the current world, and
 * reports completion when the card closes. Loading only sets a flag, as nothing is fetched;
 * showing spends it, so each showing needs a load before it. Closing clears the card's handle
 * before completion is fired, so listeners already find no card up.
 */
#include "engine/platform/house_ads.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace engine {
namespace {

// The card's sort order is the higher, to place it over a banner that is still up.
constexpr int kBannerLayer = 2000;
constexpr int kCardLayer = 3000;

Label& addLabel(World& w, SceneObject& parent, const char* name, Vec3 pos, std::string text, float size, Color c) {
    SceneObject& o = w.create(name, &parent);
    o.localPosition = pos;
    auto& l = o.add<Label>();
    l.text = std::move(text);
    l.fontSize = size;
    l.color = c;
    // The box grows with the font: size 50 gives a height of 130.
    l.size = {820, size * 2.6f};
    return l;
}

Image& addImage(World& w, SceneObject& parent, const char* name, Vec3 pos, const char* sprite, Vec2 size, Color c) {
    SceneObject& o = w.create(name, &parent);
    o.localPosition = pos;
    auto& img = o.add<Image>();
    // Null leaves the image with no sprite, as for the banner's strip and the card's backdrop,
    // which are colour and size alone.
    if (sprite) img.sprite = Sprite::load(sprite);
    img.size = size;
    img.color = c;
    return img;
}

}  // namespace

HouseAdvertising::~HouseAdvertising() {
    // The card's close control must not call back into a provider that is gone.
    if (Button* b = close_.get()) b->onClick = nullptr;
}

void HouseAdvertising::showBanner(BannerEdge edge) {
    World* w = World::current();
    // A banner already up stays at its edge, even when another is asked for: hide it first to move
    // it.
    if (!w || banner_) return;
    SceneObject& root = w->create("House Banner");
    root.sortOrder = kBannerLayer;
    // The strip is 120 high, so a centre 60 from the edge sits flush with it: 1860 at the top
    // covers 1800 to 1920.
    float y = edge == BannerEdge::Top ? World::kScreen.y - 60 : 60;
    root.localPosition = {World::kScreen.x / 2, y, 0};
    addImage(*w, root, "Strip", {}, nullptr, {1080, 120}, {0.23f, 0.16f, 0.36f, 0.95f});
    addLabel(*w, root, "Text", {}, "Brewmire: brew more candy!", 40, {1, 0.89f, 0.48f, 1});
    w->keepAcrossScenes(root);  // banners stay up across scenes until hidden
    banner_ = Ref<SceneObject>(&root);
}

void HouseAdvertising::hideBanner() {
    // The banner's own world destroys it, since the current world may be another by now.
    if (SceneObject* b = banner_.get()) b->world().destroy(b);
    banner_.reset();
}

bool HouseAdvertising::bannerShown() const { return banner_ && !banner_->destroyed(); }

void HouseAdvertising::loadInterstitial(const std::string&) { ready_ = true; }

bool HouseAdvertising::isInterstitialReady(const std::string&) { return ready_ && !card_; }

void HouseAdvertising::showInterstitial(const std::string& placement) {
    World* w = World::current();
    if (!w || !isInterstitialReady(placement)) {
        log::info("Advertising: interstitial \"{0}\" is not ready", placement);
        return;
    }
    ready_ = false;
    cardPlacement_ = placement;
    SceneObject& root = w->create("House Advert");
    root.sortOrder = kCardLayer;
    root.add<FadePanel>();
    // The root is given no position, so its children are placed in screen units: centred at 540,
    // 960, a backdrop of 1080 x 1920 fills the screen.
    auto& backdrop = addImage(*w, root, "Backdrop", {540, 960, 0}, nullptr, {1080, 1920}, {0.08f, 0.05f, 0.13f, 0.96f});
    backdrop.object().add<HitArea>();  // nothing under the card takes presses
    addImage(*w, root, "Card", {540, 1000, 0}, "Sprites/App/Card", {900, 1100}, {1, 1, 1, 1});
    addImage(*w, root, "Icon", {540, 1280, 0}, "Sprites/App/Icon", {300, 300}, {1, 1, 1, 1});
    addLabel(*w, root, "Title", {540, 1020, 0}, "Brewmire", 110, {0.48f, 0.29f, 0.76f, 1});
    addLabel(*w, root, "Body", {540, 820, 0}, "Customers are waiting. Brew another batch of candy!", 50,
             {0.23f, 0.12f, 0.36f, 1});
    auto& close = addImage(*w, root, "Close", {920, 1480, 0}, "Sprites/App/Close", {110, 110}, {1, 1, 1, 1});
    auto& button = close.object().add<Button>();
    button.action = Action::Back;
    button.onClick = [this] { closeCard(); };
    // Kept for the destructor, which unhooks the callback because it captures this.
    close_ = Ref<Button>(&button);
    card_ = Ref<SceneObject>(&root);
    log::info("Advertising: house interstitial shown for \"{0}\"", placement);
}

void HouseAdvertising::closeCard() {
    SceneObject* c = card_.get();
    // A card already closed or destroyed elsewhere reports nothing.
    if (!c) return;
    c->world().destroy(c);
    card_.reset();
    fireCompleted(kNetwork, cardPlacement_);
}

}  // namespace engine

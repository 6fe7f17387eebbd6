/*
 * Moves and scales its object as the advert banner comes and goes, working from the placement
 * recorded in awake.
 */
#include "hud/safe_area.hpp"

#include "engine/platform/advertising.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"

void SafeArea::awake() {
    // Recorded before apply first moves the object; taken later, the banner's offset could be
    // mistaken for the design.
    designPosition = object().localPosition;
    designScale = object().localScale;
    apply(engine::advertising(world()).bannerShown());
}

// Polled: the banner comes and goes with scenes and adverts, and costs a flag to ask about.
void SafeArea::update(float) {
    const bool banner = engine::advertising(world()).bannerShown();
    if (banner != applied) apply(banner);
}

void SafeArea::apply(bool banner) {
    applied = banner;
    engine::SceneObject& o = object();
    // Starting from the design keeps offsets from adding up: with y offset -40, banner on, off and
    // on again ends at -40, not -80.
    o.localPosition = designPosition;
    o.localScale = designScale;
    if (!banner) return;
    o.localPosition.x += bannerOffset.x;
    o.localPosition.y += bannerOffset.y;
    o.localScale = {designScale.x * bannerScale, designScale.y * bannerScale, designScale.z};
}

BREW_COMPONENT(SafeArea, "SafeArea") {
    type.field("bannerOffset", &SafeArea::bannerOffset).field("bannerScale", &SafeArea::bannerScale);
}

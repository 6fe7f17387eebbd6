#pragma once
// Keeps a piece of the HUD clear of an advert banner at the top of the screen: while a
// banner is up the object sits at its designed place plus `bannerOffset`, scaled by
// `bannerScale`; without one it is back where it was designed.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

class SafeArea : public engine::Component {
  public:
    engine::Vec2 bannerOffset;
    float bannerScale = 1;

    void awake() override;
    void update(float dt) override;
    bool underBanner() const { return applied; }

  private:
    void apply(bool banner);
    engine::Vec3 designPosition;
    engine::Vec3 designScale;
    bool applied = false;
};

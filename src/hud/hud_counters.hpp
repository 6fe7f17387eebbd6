#pragma once
// The HUD's counters and bars: the stone count, the order's timer bar (which warns when time
// runs short), the experience bar and what the recipe still needs.
#include <cstddef>
#include <cstdint>

#include "engine/scene/handle.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

struct OrderClock;

class HudCounters {
  public:
    engine::Ref<engine::Image> timerUI;
    engine::Ref<engine::Image> expbarUI;
    engine::Ref<engine::Label> magicStoneText;
    // How many ingredients the order still needs, beside the one recipe box the panel shows.
    engine::Ref<engine::Label> orderRemainingText;
    // Time running short: the bar's animator gets "Hurry" (then "Calm") and its fill this tint.
    engine::Ref<engine::Animator> timerBarAnimator;
    engine::Color hurryColor{1.0f, 0.35f, 0.35f, 1.0f};

    void ShowStones(std::int32_t shown);
    // The bars and the recipe count: the order's clock, the percent of experience.
    void Refresh(const OrderClock& clock, std::int32_t exp, std::size_t boxesLeft);
    bool hurrying() const { return isHurrying; }

  private:
    void showHurry(bool hurry);

    bool isHurrying = false;
    engine::Color calmColor;
};

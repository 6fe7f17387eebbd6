#include "hud/hud_counters.hpp"

#include <fmt/format.h>

#include "session/order_clock.hpp"

void HudCounters::ShowStones(std::int32_t shown) {
    if (magicStoneText) magicStoneText->setText(fmt::format("{0}", shown));
}

void HudCounters::Refresh(const OrderClock& clock, std::int32_t exp, std::size_t boxesLeft) {
    if (orderRemainingText)
        orderRemainingText->setText(boxesLeft > 0 ? fmt::format("{0} left", boxesLeft) : "");
    if (timerUI) timerUI->setFill(clock.Share());
    showHurry(clock.Hurrying());
    // Experience is the percent of the way to the next rank, shown as a share of the bar.
    if (expbarUI) expbarUI->setFill(static_cast<float>(exp) / 100.0f);
}

void HudCounters::showHurry(bool hurry) {
    if (hurry == isHurrying) return;
    isHurrying = hurry;
    if (timerUI) {
        if (hurry) calmColor = timerUI->color;
        timerUI->color = hurry ? hurryColor : calmColor;
    }
    if (timerBarAnimator) timerBarAnimator->setTrigger(hurry ? "Hurry" : "Calm");
}

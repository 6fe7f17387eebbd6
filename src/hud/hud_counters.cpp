#include "hud/hud_counters.hpp"

#include <fmt/format.h>

#include "session/game_session.hpp"

void HudCounters::ShowStones(std::int32_t shown) {
    if (magicStoneText) magicStoneText->setText(fmt::format("{0}", shown));
}

void HudCounters::Refresh(const GameSession& round, std::size_t boxesLeft) {
    if (orderRemainingText)
        orderRemainingText->setText(boxesLeft > 0 ? fmt::format("{0} left", boxesLeft) : "");
    const float maxTimer = round.maxTimer == 0.0f ? 1.0f : round.maxTimer;
    if (timerUI) timerUI->setFill(round.currentTimer / maxTimer);
    showHurry(round);
    // Experience is the percent of the way to the next rank, shown as a share of the bar.
    if (expbarUI) expbarUI->setFill(static_cast<float>(round.currentExp) / 100.0f);
}

void HudCounters::showHurry(const GameSession& round) {
    const bool hurry = round.Hurrying();
    if (hurry == isHurrying) return;
    isHurrying = hurry;
    if (timerUI) {
        if (hurry) calmColor = timerUI->color;
        timerUI->color = hurry ? hurryColor : calmColor;
    }
    if (timerBarAnimator) timerBarAnimator->setTrigger(hurry ? "Hurry" : "Calm");
}

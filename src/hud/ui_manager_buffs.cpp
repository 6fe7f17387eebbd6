// The buff indicators of the HUD: each follows its buff among those the round last told, and a
// change of status (never a frame without one) plays its animation, sound and tempo change.
#include <array>

#include "audio/game_sounds.hpp"
#include "hud/hud_panels.hpp"
#include "hud/ui_manager.hpp"

namespace {
// Whether the indicator changed; an indicator that is not there changes nothing.
bool setStatus(const engine::Ref<BuffScript>& indicator, bool on) {
    return indicator && indicator->SetBuffStatus(on);
}

void showStrength(const engine::Ref<BuffScript>& indicator, const ActiveBuff* buff) {
    if (indicator && buff) indicator->ShowStrength(buff->stack, buff->stackTime);
}
}  // namespace

BuffScript* UiManager::IndicatorFor(Buff::TYPE type) const {
    if (!buffIndicators) return nullptr;
    for (const auto& child : buffIndicators->children()) {
        if (child->destroyed()) continue;
        if (auto* indicator = child->get<BuffScript>(); indicator && indicator->buffType == type) return indicator;
    }
    return nullptr;
}

// Each indicator in the HUD's order: a change of status runs its tempo change and, for a buff
// used up (not one cleared away by a completed order), its sound.
void UiManager::RefreshBuffIndicators(const ActiveBuffs& buffs) {
    // The first indicator of each type, as IndicatorFor finds it, in one pass.
    std::array<engine::Ref<BuffScript>, Buff::EMPTY + 1> byType{};
    if (buffIndicators)
        for (const auto& child : buffIndicators->children()) {
            if (child->destroyed()) continue;
            auto* indicator = child->get<BuffScript>();
            if (!indicator || indicator->buffType < 0 || indicator->buffType > Buff::EMPTY) continue;
            if (!byType[indicator->buffType]) byType[indicator->buffType] = indicator;
        }
    for (Buff::TYPE type : Buff::HudOrder()) {
        const engine::Ref<BuffScript> indicator = byType[type];
        const ActiveBuff* buff = buffs.Find(type);
        const bool on = buff && buffs.InForce(type);
        const BuffTraits& traits = Buff::Get(type).traits;
        if (setStatus(indicator, on)) {
            if (traits.slowsMusic) on ? SlowDownBGM() : NormalizedBGM();
            if (!on && buff && !traits.usedUpSound.empty()) game_sounds::playSfx(world(), traits.usedUpSound);
        }
        showStrength(indicator, buff);
    }
}

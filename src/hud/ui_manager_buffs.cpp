// The buff indicators of the HUD: each follows its buff in the controller's map, and a
// change of status (never a frame without one) plays its animation, sound and tempo change.
#include "game/game_manager.hpp"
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
    for (const engine::Ref<BuffScript>* indicator : {&buffComboUI, &buffTimeSlowUI, &buffGuardUI})
        if (*indicator && (*indicator)->buffType == type) return indicator->get();
    return nullptr;
}

void UiManager::RefreshBuffIndicators() {
    const auto& buffs = gameManager->session().activeBuffs;

    if (const ActiveBuff* combo = buffs.Find(Buff::COMBO_TIME_SHOW_GUARD)) {
        const bool on = buffs.InForce(Buff::COMBO_TIME_SHOW_GUARD);
        if (setStatus(buffComboUI, on)) on ? SlowDownBGM() : NormalizedBGM();
        showStrength(buffComboUI, combo);
    } else if (setStatus(buffComboUI, false)) {
        NormalizedBGM();
    }

    if (const ActiveBuff* slow = buffs.Find(Buff::TIME_SLOW)) {
        const bool on = buffs.InForce(Buff::TIME_SLOW);
        if (setStatus(buffTimeSlowUI, on)) {
            if (on) {
                SlowDownBGM();
            } else {
                NormalizedBGM();
                game_sounds::playSfx(MusicData::SFX_SFX_FREEZA_TIME_ENDED);
            }
        }
        showStrength(buffTimeSlowUI, slow);
    } else if (setStatus(buffTimeSlowUI, false)) {
        // The buff left the map (an order was completed): back to pitch 1, silently.
        NormalizedBGM();
    }

    if (const ActiveBuff* guard = buffs.Find(Buff::GUARD)) {
        const bool on = buffs.InForce(Buff::GUARD);
        if (setStatus(buffGuardUI, on) && !on) game_sounds::playSfx(MusicData::SFX_SFX_SHIELD_OFF);
        showStrength(buffGuardUI, guard);
    } else {
        setStatus(buffGuardUI, false);
    }
}

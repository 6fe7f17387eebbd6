// Putting a reward buff into force.
#include "game/game_manager.hpp"
#include "game/sound_bridge.hpp"

void GameManager::ApplyBuff(const ActiveBuff* aBuff) {
    if (!aBuff) return;
    auto [entry, inserted] = activeBuffs.try_emplace(aBuff->buff, ActiveBuff(aBuff->buff));
    entry->second.Merge(*aBuff);
    switch (aBuff->buff) {
        case Buff::GUARD:
            sound_bridge::playSfx(sound_bridge::SFX_SFX_SHIELD_ACTIVATE);
            break;
        case Buff::TIME_SLOW:
            sound_bridge::playSfx(sound_bridge::SFX_SFX_FREEZE_TIME);
            break;
        case Buff::COMBO_TIME_SHOW_GUARD:
            sound_bridge::playSfx(sound_bridge::SFX_SFX_COMBO_SHIELD_TIME);
            break;
        default:
            break;
    }
}

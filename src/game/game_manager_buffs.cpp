// Putting a reward buff into force.
#include "game/game_manager.hpp"
#include "audio/game_sounds.hpp"

void GameManager::ApplyBuff(const ActiveBuff* aBuff) {
    if (!session_.ApplyBuff(aBuff)) return;
    switch (aBuff->buff) {
        case Buff::GUARD:
            game_sounds::playSfx(MusicData::SFX_SFX_SHIELD_ACTIVATE);
            break;
        case Buff::TIME_SLOW:
            game_sounds::playSfx(MusicData::SFX_SFX_FREEZE_TIME);
            break;
        case Buff::COMBO_TIME_SHOW_GUARD:
            game_sounds::playSfx(MusicData::SFX_SFX_COMBO_SHIELD_TIME);
            break;
        default:
            break;
    }
}

void GameManager::ShowNotificationBuff(const ActiveBuff* aBuff) {
    if (aBuff) view().ShowBuffReward(*aBuff);
}

// Putting a reward buff into force.
#include "game/game_manager.hpp"
#include "audio/game_sounds.hpp"

void GameManager::ApplyBuff(const ActiveBuff* aBuff) {
    // A refusal by the session ends here, before aBuff is read, so a refused buff plays no sound.
    if (!session_.ApplyBuff(aBuff)) return;
    const std::string& sound = Buff::Get(aBuff->buff).traits.appliedSound;
    if (!sound.empty()) game_sounds::playSfx(world(), sound);
}

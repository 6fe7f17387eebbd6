/*
 * Changes the pitch of the world's MUSIC_1 channel, gradually through a shared tween or at once.
 */
#include "audio/music_tempo.hpp"

#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

void MusicTempo::tween(engine::World& world, float to, float duration) {
    MusicPlayer* music = MusicMixer::getMusicPlayer(world, MusicMixer::MUSIC_1);
    if (!music) return;
    // The tween runs on over later frames, so it holds a checked reference in case the player goes
    // first.
    engine::Ref<MusicPlayer> channel(music);
    world.tweens().value(&music->object(), 1.0f, to, duration, [channel](float v) {
        if (channel) channel->setPitch(v);
    });
}

void MusicTempo::SpeedUp(engine::World& world) {
    tween(world, 1.35f, 0.5f);
}

void MusicTempo::SlowDown(engine::World& world) {
    tween(world, 0.5f, 0.65f);
}

void MusicTempo::Normalize(engine::World& world) {
    MusicPlayer* music = MusicMixer::getMusicPlayer(world, MusicMixer::MUSIC_1);
    if (!music) return;
    // Cancelled first, or a running tween would overwrite the pitch set next.
    world.tweens().cancelAll(music->object());
    music->setPitch(1.0f);
}

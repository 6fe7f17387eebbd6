/*
 * Hands out a world's channels from an array of host references kept among that world's services.
 * The other calls go through getMusicPlayer, which fills a slot on demand, so callers need no
 * setup step.
 */
#include "audio/music_mixer.hpp"

#include <algorithm>

#include "audio/music_player.hpp"
#include "engine/scene/world.hpp"

namespace {

// The world's pool, among its services.
struct Pool {
    MusicMixer::Hosts hosts;
};

// A reference can still resolve to an object already marked destroyed, so both tests are needed.
bool live(const engine::Ref<engine::SceneObject>& host) {
    engine::SceneObject* obj = host.get();
    return obj && !obj->destroyed();
}

}  // namespace

MusicMixer::Hosts& MusicMixer::go(engine::World& world) {
    Pool* pool = world.services().find<Pool>();
    return (pool ? *pool : world.services().emplace<Pool>()).hosts;
}

MusicPlayer* MusicMixer::getMusicPlayer(engine::World& world, std::int32_t mix) {
    Hosts& hosts = go(world);
    // The array has 14 slots, so -1 becomes 0 and 20 becomes 13.
    std::int32_t i = std::clamp(mix, std::int32_t{0}, MAX_MIXER_I);
    if (!live(hosts[i])) {
        MusicPlayer* made = MusicPlayer::getNewMusicPlayer(world, static_cast<MIXER_TYPE>(i));
        world.keepAcrossScenes(made->object());
        hosts[i] = &made->object();
    }
    if (MusicPlayer* p = hosts[i]->get<MusicPlayer>()) return p;
    return &hosts[i]->add<MusicPlayer>();
}

void MusicMixer::playSfx(engine::World& world, std::string_view name, float vol) {
    if (MusicPlayer* p = getMusicPlayer(world, SFX)) p->playOneShot(name, vol);
}

void MusicMixer::playSfx(engine::World& world, const engine::AudioClipPtr& a, float vol) {
    if (MusicPlayer* p = getMusicPlayer(world, SFX)) p->playOneShot(a, vol);
}

MusicPlayer* MusicMixer::getMusicPlayerSfxNotPlaying(engine::World& world) {
    // The walk makes channels as it reaches them and stops at the first silent one, so later ones
    // wait until needed.
    for (std::int32_t i = SFX_START_I; i <= SFX_END_I; ++i) {
        MusicPlayer* p = getMusicPlayer(world, i);
        if (p && !p->isPlaying()) return p;
    }
    return getMusicPlayer(world, SFX_START_I);
}

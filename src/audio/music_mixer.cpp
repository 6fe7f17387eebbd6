#include "audio/music_mixer.hpp"

#include <algorithm>

#include "audio/music_player.hpp"
#include "engine/scene/world.hpp"

namespace {

bool live(const engine::Ref<engine::SceneObject>& host, const engine::World& world) {
    engine::SceneObject* obj = host.get();
    return obj && !obj->destroyed() && &obj->world() == &world;
}

}  // namespace

MusicPlayer* MusicMixer::getMusicPlayer(std::int32_t mix) {
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    std::int32_t i = std::clamp(mix, std::int32_t{0}, MAX_MIXER_I);
    if (!live(go[i], *world)) {
        MusicPlayer* made = MusicPlayer::getNewMusicPlayer(static_cast<MIXER_TYPE>(i));
        world->keepAcrossScenes(made->object());
        go[i] = &made->object();
    }
    if (MusicPlayer* p = go[i]->get<MusicPlayer>()) return p;
    return &go[i]->add<MusicPlayer>();
}

void MusicMixer::playSfx(std::string_view name, float vol) {
    if (MusicPlayer* p = getMusicPlayer(SFX)) p->playOneShot(name, vol);
}

void MusicMixer::playSfx(const engine::AudioClipPtr& a, float vol) {
    if (MusicPlayer* p = getMusicPlayer(SFX)) p->playOneShot(a, vol);
}

MusicPlayer* MusicMixer::getMusicPlayerSfxNotPlaying() {
    for (std::int32_t i = SFX_START_I; i <= SFX_END_I; ++i) {
        MusicPlayer* p = getMusicPlayer(i);
        if (p && !p->isPlaying()) return p;
    }
    return getMusicPlayer(SFX_START_I);
}

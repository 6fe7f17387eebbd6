#include "shell/main_menu_manager.hpp"

#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "engine/platform/advertising.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace {
MusicPlayer* music1() {
    return MusicMixer::getMusicPlayer(MusicMixer::MUSIC_1);
}
}  // namespace

void MainMenuManager::start() {
    engine::advertising().hideBanner();
    if (MusicPlayer* music = music1()) music->play(MENU_MUSIC, 0, 0.25f);
    if (!blackOverlay) return;
    blackOverlay->setOpacity(1);
    blackOverlay->show();
    engine::Ref<engine::FadePanel> overlay = blackOverlay;
    world().tweens().opacity(blackOverlay->object(), 0, 1.0f).setOnComplete([overlay] {
        if (overlay) overlay->hide();
    });
}

void MainMenuManager::Play() {
    // One game per press: a second press while fading changes nothing.
    if (playPressed_) return;
    playPressed_ = true;
    engine::Ref<MainMenuManager> self(this);
    auto startGame = [self] {
        if (!self) return;
        if (MusicPlayer* music = music1()) music->stop(0.25f);
        self->world().loadScene(GAME_SCENE);
    };
    if (!blackOverlay) return startGame();
    engine::SceneObject& overlay = blackOverlay->object();
    world().tweens().cancelAll(overlay);
    blackOverlay->setOpacity(0);
    blackOverlay->show();
    world().tweens().opacity(overlay, 1, 0.3f).setOnComplete(startGame);
}

bool MainMenuManager::onHook(std::string_view name, const engine::HookArg&) {
    if (name != "Play") return false;
    Play();
    return true;
}

BREW_COMPONENT(MainMenuManager, "MainMenuManager") {
    type.field("blackOverlay", &MainMenuManager::blackOverlay)
        .field("viewMain", &MainMenuManager::viewMain)
        .field("viewOptions", &MainMenuManager::viewOptions)
        .field("viewOptionsBlack", &MainMenuManager::viewOptionsBlack);
}

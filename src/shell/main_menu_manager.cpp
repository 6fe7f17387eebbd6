/*
 * Runs the main menu's way in and way out. On start it fades a black overlay away over the menu
 * music; the play, practice and daily actions, called directly or by hook name, all end in one
 * shared exit that fades back to black and loads the chosen scene. A single flag, set by the first
 * press and not reset here, lets only one exit run.
 */
#include "shell/main_menu_manager.hpp"

#include "goals/daily_game.hpp"

#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "engine/platform/advertising.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace {
MusicPlayer* music1(engine::World& world) {
    return MusicMixer::getMusicPlayer(world, MusicMixer::MUSIC_1);
}
}  // namespace

void MainMenuManager::start() {
    engine::advertising(world()).hideBanner();
    if (MusicPlayer* music = music1(world())) music->play(MENU_MUSIC, 0, 0.25f);
    // A game is the likely next scene: its pictures are made while the menu shows.
    world().prepareScene(GAME_SCENE);
    // The overlay is optional: without it the menu simply appears, and leaving loads the scene at
    // once.
    if (!blackOverlay) return;
    blackOverlay->setOpacity(1);
    blackOverlay->show();
    engine::Ref<engine::FadePanel> overlay = blackOverlay;
    world().tweens().opacity(blackOverlay->object(), 0, 1.0f).setOnComplete([overlay] {
        if (overlay) overlay->hide();
    });
}

void MainMenuManager::Play() { leaveFor(GAME_SCENE); }

void MainMenuManager::Practice() { leaveFor(PRACTICE_SCENE); }

void MainMenuManager::Daily() {
    // leaveFor() has the same check, but it would come too late here: a second press during the
    // fade would already have called playNext().
    if (playPressed_) return;
    if (auto* daily = goals::DailyGame::of(world())) daily->playNext(goals::DailyGame::today());
    leaveFor(GAME_SCENE);
}

void MainMenuManager::leaveFor(const char* scene) {
    // One way out per press: a second press while fading changes nothing.
    if (playPressed_) return;
    playPressed_ = true;
    world().prepareScene(scene);
    engine::Ref<MainMenuManager> self(this);
    // Runs after the fade, so the menu is checked again; scene is kept as a bare pointer and must
    // outlive the fade, as the string constants do.
    auto go = [self, scene] {
        if (!self) return;
        if (MusicPlayer* music = music1(self->world())) music->stop(0.25f);
        self->world().loadScene(scene);
    };
    if (!blackOverlay) return go();
    engine::SceneObject& overlay = blackOverlay->object();
    // A fade-in still running would pull the opacity back towards 0 and then hide the overlay
    // during the exit.
    world().tweens().cancelAll(overlay);
    blackOverlay->setOpacity(0);
    blackOverlay->show();
    world().tweens().opacity(overlay, 1, 0.3f).setOnComplete(go);
}

bool MainMenuManager::onHook(std::string_view name, const engine::HookArg&) {
    if (name == "Play") return Play(), true;
    if (name == "Practice") return Practice(), true;
    if (name == "Daily") return Daily(), true;
    return false;
}

BREW_COMPONENT(MainMenuManager, "MainMenuManager") {
    type.field("blackOverlay", &MainMenuManager::blackOverlay)
        .field("viewMain", &MainMenuManager::viewMain)
        .field("viewOptions", &MainMenuManager::viewOptions)
        .field("viewOptionsBlack", &MainMenuManager::viewOptionsBlack);
}

// A game left in the background (another window focused, the window minimised, the browser
// page hidden) pauses and stays paused until the player resumes it. Sent to the background,
// where the platform may end the game without a word, the progress is saved too.
#include "engine/scene/world_setups.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/game_manager.hpp"
#include "hud/ui_manager.hpp"
#include "progress/save_load.hpp"

namespace {

void pauseTheGame(engine::World& world) {
    UiManager* ui = UiManager::of(world);
    if (!ui || !ui->gameManager) return;
    // Paused already, or a finished game: nothing to do. A resume still fading pauses again.
    if (ui->paused() || ui->gameManager->session().currentState == GameManager::GAMEOVER) return;
    ui->ShowPause();
}

class PauseOnFocusLoss final : public engine::Subsystem {
  public:
    void beforeUpdate(engine::World& world, float) override {
        if (!world.input().focusLost()) return;
        pauseTheGame(world);
        if (!world.input().backgrounded()) return;
        if (FileResult saved = SaveLoad::Save(); !saved.ok())
            engine::log::error("Player progress not saved: {0}", saved.message());
    }
};

[[maybe_unused]] const bool registered = [] {
    engine::WorldSetups::add(200, [](engine::World& w, const engine::Options&) {
        w.addSubsystem(std::make_unique<PauseOnFocusLoss>());
    });
    return true;
}();

}  // namespace

// A game left in the background (another window focused, the window minimised) pauses
// and stays paused until the player resumes it.
#include "engine/app/app.hpp"
#include "engine/scene/world.hpp"
#include "game/game_manager.hpp"
#include "hud/ui_manager.hpp"

namespace {

class PauseOnFocusLoss final : public engine::Subsystem {
  public:
    void beforeUpdate(engine::World& world, float) override {
        if (!world.input().focusLost()) return;
        UiManager* ui = UiManager::of(world);
        if (!ui || !ui->gameManager) return;
        // Paused already, or a finished game: nothing to do. A resume still fading pauses again.
        if (ui->paused() || ui->gameManager->session().currentState == GameManager::GAMEOVER) return;
        ui->ShowPause();
    }
};

[[maybe_unused]] const bool registered = [] {
    engine::App::addSetup(200, [](engine::World& w, const engine::Options&) {
        w.addSubsystem(std::make_unique<PauseOnFocusLoss>());
    });
    return true;
}();

}  // namespace

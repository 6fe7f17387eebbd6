// The pause screen: a toggle that fades the backdrop and the pause panel in and out, and
// gives the game back only once the closing fade has ended.
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/popup.hpp"
#include "game/game_manager.hpp"
#include "hud/hud_panels.hpp"
#include "hud/ui_manager.hpp"

using hud_panels::setPanel;

void UiManager::ShowPause() {
    // A finished game has nothing to pause: its screen owns the overlay and the backdrop.
    if (gameOver.isGameOverStarted) return;
    // A popup holds the game already (no order runs under it), and the pause card would sit
    // hidden beneath it: the screen went dark for no reason a player could see.
    if (!pauseScreen.isPaused && engine::Popup::firstOpen(world())) return;
    pauseScreen.isPaused = !pauseScreen.isPaused;
    engine::Tweens& tweens = world().tweens();
    // A resume still fading loses its ending here.
    if (overlay.blackUI) tweens.cancelAll(overlay.blackUI->object());
    if (pauseScreen.isPaused) {
        if (gameManager) gameManager->Pause(true);
        setPanel(overlay.blackUI, true, 0);
        setPanel(pauseScreen.canvasUIPause, true, 0);
        overlay.ShowCanvasUI(true);
        if (pauseScreen.canvasUIPause) tweens.opacity(pauseScreen.canvasUIPause->object(), 1, 0.1f).setDelay(0.2f);
        if (overlay.blackUI) tweens.opacity(overlay.blackUI->object(), 1, 0.3f);
        return;
    }
    if (pauseScreen.canvasUIPause) tweens.opacity(pauseScreen.canvasUIPause->object(), 0, 0.1f);
    if (!overlay.blackUI) return endResume();
    engine::Ref<UiManager> self(this);
    tweens.opacity(overlay.blackUI->object(), 0, 0.3f).setOnComplete([self] {
        if (self) self->endResume();
    });
}

void UiManager::endResume() {
    if (overlay.blackUI) overlay.blackUI->hide();
    if (pauseScreen.canvasUIPause) pauseScreen.canvasUIPause->hide();
    overlay.ShowCanvasUI(false);
    if (gameManager) gameManager->Pause(pauseScreen.isPaused);
}

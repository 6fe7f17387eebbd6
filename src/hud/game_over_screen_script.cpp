/*
 * Answers the hooks of the game-over timeline. One sets the rank icon and runs the order count up
 * from zero to the round's result; the other tells the UiManager that the animation is done. Both
 * do nothing without a UiManager.
 */
#include "hud/game_over_screen_script.hpp"

#include <fmt/format.h>

#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "hud/rank_icon_sketch_script.hpp"
#include "hud/ui_manager.hpp"

void GameOverScreenScript::DoCountingOrderComplete(float duration) {
    UiManager* ui = UiManager::of(world());
    if (!ui) return;
    const RoundResult& result = ui->roundResult();
    if (ui->gameOver.gameOverRankIcon) ui->gameOver.gameOverRankIcon->SetRank(result.rank);
    if (!gameOverOrderComplete) return;
    engine::Ref<GameOverScreenScript> self(this);
    // The cast drops the fraction, so with 7 orders a tweened value of 6.9 still reads 6 and the 7
    // appears only when the tween reaches its end.
    world().tweens().value(&gameOverOrderComplete->object(), 0.0f,
                           static_cast<float>(result.ordersCompleted), duration, [self](float v) {
                               if (self)
                                   self->updateGameOverOrderComplete(static_cast<std::int32_t>(v));
                           });
}

void GameOverScreenScript::updateGameOverOrderComplete(std::int32_t i) {
    if (gameOverOrderComplete) gameOverOrderComplete->setText(fmt::format("{0} Order Complete", i));
}

void GameOverScreenScript::OnTimelineComplete() {
    if (UiManager* ui = UiManager::of(world())) ui->OnGameOverAnimationDone();
}

bool GameOverScreenScript::onHook(std::string_view name, const engine::HookArg& arg) {
    // The comma runs the handler and then returns true for a known hook; an unknown name returns
    // false.
    if (name == "DoCountingOrderComplete") return DoCountingOrderComplete(arg.number), true;
    if (name == "OnTimelineComplete") return OnTimelineComplete(), true;
    return false;
}

BREW_COMPONENT(GameOverScreenScript, "GameOverScreenScript") {
    type.field("gameOverOrderComplete", &GameOverScreenScript::gameOverOrderComplete);
}

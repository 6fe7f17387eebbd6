#pragma once
// The game-over screen's answers to its timeline: count the orders up, show the rank,
// and say when the screen may take taps.
#include <cstdint>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/hooks.hpp"
#include "engine/ui/label.hpp"

class GameOverScreenScript : public engine::Component, public engine::HookReceiver {
  public:
    engine::Ref<engine::Label> gameOverOrderComplete;

    void DoCountingOrderComplete(float duration);
    void OnTimelineComplete();

    bool onHook(std::string_view name, const engine::HookArg& arg) override;

  private:
    void updateGameOverOrderComplete(std::int32_t i);
};

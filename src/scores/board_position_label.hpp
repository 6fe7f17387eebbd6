#pragma once
// On the game-over card: where the game just posted stands on the board ("3rd on today's
// board"), or that it is on its way; empty when this game was not posted.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/label.hpp"

namespace scores {

class BoardPositionLabel : public engine::Component {
public:
    engine::Ref<engine::Label> text;

    void start() override;
    void update(float dt) override;

private:
    unsigned shown_ = 0;
};

}  // namespace scores

#include "hud/black_screen_on_click.hpp"

#include "engine/scene/registry.hpp"
#include "engine/ui/hit_area.hpp"

void BlackScreenOnClick::setCallback(IBlackScreenOnClick* c) {
    callback = c;
    callbackAlive = engine::Ref<engine::Handled>(dynamic_cast<engine::Handled*>(c));
}

void BlackScreenOnClick::Click() {
    if (!callback) return;
    // A component callback that has been destroyed hears nothing.
    if (!callbackAlive && dynamic_cast<engine::Handled*>(callback)) return;
    callback->BlackScreenOnClick(object());
}

void BlackScreenOnClick::awake() {
    auto* button = object().get<engine::Button>();
    if (!button) return;
    hasButton = true;
    engine::Ref<BlackScreenOnClick> self(this);
    button->onClick = [self] {
        if (self) self->Click();
    };
}

// A bare hit area gives presses only; a button reports them through its click.
void BlackScreenOnClick::onPointerDown() {
    if (!hasButton) Click();
}

BREW_COMPONENT(BlackScreenOnClick, "BlackScreenOnClick") {}

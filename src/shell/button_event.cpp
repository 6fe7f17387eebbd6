/*
 * Forwards a press of the Button on the same object to the component's own onClick event, which
 * the scene data fills in.
 */
#include "shell/button_event.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"
#include "engine/ui/hit_area.hpp"

void ButtonEvent::awake() {
    auto* button = object().get<engine::Button>();
    if (!button) {
        engine::log::warn("{0}: a ButtonEvent needs a Button on its object", object().path());
        return;
    }
    // The handler is stored in the button, so it checks the reference before using this component.
    engine::Ref<ButtonEvent> self(this);
    button->onClick = [self] {
        if (self) self->onClick.raise();
    };
}

BREW_COMPONENT(ButtonEvent, "ButtonEvent") {
    type.field("onClick", &ButtonEvent::onClick);
}

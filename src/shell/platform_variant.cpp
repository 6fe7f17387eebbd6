/*
 * Adapts a scene object to where the game runs: it is switched off when a needed feature is
 * unavailable or when it is desktop-only in a browser, and otherwise its label may get a browser
 * text.
 */
#include "shell/platform_variant.hpp"

#include "engine/platform/platform_kind.hpp"
#include "engine/platform/share.hpp"
#include "engine/platform/vibration.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/label.hpp"

void PlatformVariant::awake() {
    // Checked before the browser test, so a missing feature hides the object on desktop too.
    if ((needsShare && !engine::share(world()).available()) || (needsVibration && !engine::vibration(world()).available())) {
        object().setActive(false);
        return;
    }
    if (!engine::platform::inBrowser()) return;
    if (desktopOnly) {
        object().setActive(false);
        return;
    }
    if (browserText.empty()) return;
    if (auto* label = object().get<engine::Label>()) label->setText(browserText);
}

BREW_COMPONENT(PlatformVariant, "PlatformVariant") {
    type.field("browserText", &PlatformVariant::browserText).field("desktopOnly", &PlatformVariant::desktopOnly)
        .field("needsShare", &PlatformVariant::needsShare).field("needsVibration", &PlatformVariant::needsVibration);
}

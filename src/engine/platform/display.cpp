/*
 * Keeps one full-screen wish for each world, remembered even while no applier is set.
 */
#include "engine/platform/display.hpp"

#include "engine/scene/world.hpp"

namespace engine {

void Display::setFullScreen(bool on) {
    fullScreen_ = on;
    if (apply_) apply_(on);
    changed.emit(on);
}

void Display::setApplier(std::function<void(bool)> apply) {
    apply_ = std::move(apply);
    // A wish made before the window opened reaches it here.
    if (apply_) apply_(fullScreen_);
}

Display& display(World& world) {
    if (auto* d = world.services().find<Display>()) return *d;
    return world.services().emplace<Display>();
}

}  // namespace engine

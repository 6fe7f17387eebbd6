/*
 * Sets a panel's opacity, shows or hides it by switching its object's active flag, and registers
 * the loadable fields of FadePanel and Camera.
 */
#include "engine/ui/fade_panel.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// std::clamp hands a NaN straight back, so it is caught first.
void FadePanel::setOpacity(float a) { alpha = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }
void FadePanel::show() { object().setActive(true); }
void FadePanel::hide() { object().setActive(false); }
bool FadePanel::shown() const { return object().activeSelf(); }

BREW_COMPONENT(FadePanel, "FadePanel") { type.field("alpha", &FadePanel::alpha); }

}  // namespace engine

#include "engine/ui/camera.hpp"
namespace engine {
BREW_COMPONENT(Camera, "Camera") { type.field("background", &Camera::background); }
}  // namespace engine

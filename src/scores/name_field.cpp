#include "scores/name_field.hpp"

#include "engine/platform/text_entry.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/hit_area.hpp"
#include "scores/score_settings.hpp"

namespace scores {

namespace {
constexpr const char* kNameHint = "Letters, digits, spaces, _ or -";
bool gRefused = false;
}  // namespace

void askName(std::function<void(bool)> done) {
    engine::textEntry::ask("Your name on the boards (1 to 20 letters, digits, spaces, _ or -)",
                           ScoreSettings::values().name, 20, [done](std::optional<std::string> name) {
                               const bool kept = name && ScoreSettings::setName(*name);
                               gRefused = name && !kept;
                               if (done) done(kept);
                           });
}

void NameField::awake() {
    auto* button = object().get<engine::Button>();
    if (button) button->onClick = [] { askName(); };
}

void NameField::update(float) { show(); }

void NameField::show() {
    std::string now;
    if (engine::textEntry::active()) now = engine::textEntry::typing() + "_";
    else if (gRefused) now = kNameHint;
    else now = ScoreSettings::values().name.empty() ? "Tap to choose a name" : ScoreSettings::values().name;
    if (now == shown_ || !text) return;
    shown_ = now;
    text->setText(now);
}

BREW_COMPONENT(NameField, "NameField") { type.field("text", &NameField::text); }

}  // namespace scores

/*
 * Lets the player tap a button to enter a board name and keeps the field's text current. askName()
 * stores the outcome in the shared score settings, and show() works the text out anew each frame
 * from those settings and the text entry.
 */
#include "scores/name_field.hpp"

#include "engine/platform/text_entry.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/hit_area.hpp"
#include "scores/score_settings.hpp"

namespace scores {

namespace {
constexpr const char* kNameHint = "Letters, digits, spaces, _ or -";
}  // namespace

// `done` gets true only when a name was entered and accepted, and is not called if the asker is
// gone by then.
void askName(engine::Component& asker, std::function<void(bool)> done) {
    engine::Ref<engine::Component> self(&asker);
    engine::textEntry(asker.world())
        .ask("Your name on the boards (1 to 20 letters, digits, spaces, _ or -)",
             ScoreSettings::of(asker.world()).values().name, 20, [self, done](std::optional<std::string> name) {
                 if (!self) return;
                 ScoreSettings& settings = ScoreSettings::of(self->world());
                 const bool kept = name && settings.setName(*name);
                 // Cancelling gives no name, which counts as not refused and so clears an earlier
                 // hint.
                 settings.nameRefused = name && !kept;
                 if (done) done(kept);
             });
}

void NameField::awake() {
    auto* button = object().get<engine::Button>();
    engine::Ref<NameField> self(this);
    if (button) button->onClick = [self] {
        if (self) askName(*self);
    };
}

void NameField::update(float) { show(); }

// Typing in progress wins over the refusal hint, and the hint over the stored name; typing "Ann"
// shows "Ann_".
void NameField::show() {
    std::string now;
    if (const engine::TextEntry& entry = engine::textEntry(world()); entry.active()) now = entry.typing() + "_";
    else if (ScoreSettings::of(world()).nameRefused) now = kNameHint;
    else {
        const std::string& name = ScoreSettings::of(world()).values().name;
        now = name.empty() ? "Tap to choose a name" : name;
    }
    if (now == shown_ || !text) return;
    shown_ = now;
    text->setText(now);
}

BREW_COMPONENT(NameField, "NameField") { type.field("text", &NameField::text); }

}  // namespace scores

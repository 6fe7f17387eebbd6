/*
 * Lets the player type a board setting and shows its current state on a label. Each setting is a
 * row of texts and two functions, kName or kServer, so asking and showing share one path for both.
 * Ask() opens the world's text entry and marks in ScoreSettings which setting is being asked for;
 * its callback keeps the line or marks it refused. show() runs on each update and picks the text
 * from those marks, so the callback never touches the label.
 */
#include "scores/setting_field.hpp"

#include <cstring>

#include "engine/core/log.hpp"
#include "engine/platform/text_entry.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/hit_area.hpp"
#include "scores/score_settings.hpp"

namespace scores {
namespace {

using Asking = ScoreSettings::Asking;

// A long line shows its end: where the typing is, and a server's host and port.
constexpr std::size_t kShownLength = 24;

// Counts bytes, not characters: a line of 30 bytes is cut at byte 6, and the cut moves forward
// when it falls inside a UTF-8 character, so slightly less than 24 bytes may remain.
std::string Shortened(const std::string& line) {
    if (line.size() <= kShownLength) return line;
    std::size_t from = line.size() - kShownLength;
    // Whole UTF-8 characters: never from a continuation byte.
    while (from < line.size() && (static_cast<unsigned char>(line[from]) & 0xC0) == 0x80) ++from;
    return "..." + line.substr(from);
}

struct Setting {
    Asking asking;
    const char* prompt;
    std::size_t maxLength;
    const char* refused;  // shown after a refused line
    const char* unset;    // shown while the setting is empty
    const char* unshown;  // a start the shown value leaves out
    std::string (*value)(const ScoreSettingsValues&);
    bool (*keep)(ScoreSettings&, const std::string&);
};

// The early return matters: for a blank line both searches give npos, and substr() would throw.
std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// The line is not trimmed here, as spaces are allowed in a name; the limit of 20 matches
// ValidPlayerName().
const Setting kName{Asking::Name, "Your name on the boards (1 to 20 letters, digits, spaces, _ or -)", 20,
                    "Letters, digits, spaces, _ or -", "Tap to choose a name", "",
                    [](const ScoreSettingsValues& v) { return v.name; },
                    [](ScoreSettings& s, const std::string& line) { return s.setName(line); }};

// Trimmed because a pasted address often brings spaces, which the parser refuses. A blank line
// becomes empty, which clears the setting.
const Setting kServer{Asking::Server, "The score server's address, like http://scores.example:8080", 200,
                      "An address like http://host:8080", "Tap to set a server", "http://",
                      [](const ScoreSettingsValues& v) { return v.server; },
                      [](ScoreSettings& s, const std::string& line) { return s.setServer(Trimmed(line)); }};

void Ask(engine::Component& asker, const Setting& setting, std::function<void(bool)> done) {
    ScoreSettings& settings = ScoreSettings::of(asker.world());
    settings.asking = setting.asking;
    // The answer can come many frames later, so the callback holds a handle it can test instead of
    // a bare pointer. The setting may be captured by reference because kName and kServer live as
    // long as the program.
    engine::Ref<engine::Component> self(&asker);
    engine::textEntry(asker.world())
        .ask(setting.prompt, setting.value(settings.values()), setting.maxLength,
             [self, &setting, done](std::optional<std::string> line) {
                 if (!self) return;
                 ScoreSettings& s = ScoreSettings::of(self->world());
                 // Another field may have asked since (a new question gives this one up).
                 if (s.asking == setting.asking) s.asking = Asking::Nothing;
                 // Three ends: a kept line clears the refusal, a refused one records it, and a
                 // line given up (no value) also clears it but calls done(false). The setter runs
                 // only when there is a line.
                 const bool kept = line && setting.keep(s, *line);
                 // Only this setting's own mark is cleared, so a refusal shown by the other field
                 // stays.
                 if (line && !kept) s.refused = setting.asking;
                 else if (s.refused == setting.asking) s.refused = Asking::Nothing;
                 if (done) done(kept);
             });
}

const Setting* Named(const std::string& name) {
    if (name == "name") return &kName;
    if (name == "server") return &kServer;
    return nullptr;
}

}  // namespace

void askName(engine::Component& asker, std::function<void(bool)> done) { Ask(asker, kName, std::move(done)); }
void askServer(engine::Component& asker, std::function<void(bool)> done) { Ask(asker, kServer, std::move(done)); }

void SettingField::awake() {
    if (!Named(setting)) engine::log::warn("{0}: no board setting named \"{1}\"", object().path(), setting);
    auto* button = object().get<engine::Button>();
    engine::Ref<SettingField> self(this);
    // The setting's name is looked up at each press, so a change after awake() takes effect; an
    // unknown name makes the press do nothing.
    if (button) button->onClick = [self] {
        if (const Setting* s = self ? Named(self->setting) : nullptr) Ask(*self, *s, nullptr);
    };
}

void SettingField::update(float) { show(); }

void SettingField::show() {
    const Setting* s = Named(setting);
    if (!s || !text) return;
    const engine::TextEntry& entry = engine::textEntry(world());
    const ScoreSettings& settings = ScoreSettings::of(world());
    std::string now;
    // The order decides what wins: typing hides an old refusal, and a refusal hides the stored
    // value. Checking asking as well as active() keeps the other field from showing this typing.
    // The underscore stands in for a cursor.
    if (entry.active() && settings.asking == s->asking) now = Shortened(entry.typing() + "_");
    else if (settings.refused == s->asking) now = s->refused;
    else if (std::string value = s->value(settings.values()); !value.empty()) {
        if (*s->unshown && value.rfind(s->unshown, 0) == 0) value.erase(0, std::strlen(s->unshown));
        now = Shortened(value);
    }
    else now = s->unset;
    // Runs every update, so the label is set only when its text differs.
    if (now == shown_) return;
    shown_ = now;
    text->setText(now);
}

BREW_COMPONENT(SettingField, "SettingField") {
    type.field("setting", &SettingField::setting).field("text", &SettingField::text);
}

}  // namespace scores

#include "shell/sound_marks.hpp"

#include "engine/audio/sounds.hpp"
#include "engine/scene/registry.hpp"

bool SoundMarks::onHook(std::string_view name, const engine::HookArg& arg) {
    if (name != "playSound") return false;
    // A missing sound logs once in Sounds; the animation goes on either way.
    engine::Sounds::play(world(), database, arg.text);
    return true;
}

BREW_COMPONENT(SoundMarks, "SoundMarks") {
    type.field("database", &SoundMarks::database);
}

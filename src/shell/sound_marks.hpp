#pragma once
// Lets an animation on this object play sounds: its mark "playSound" plays the sound the
// mark's text names, from the sound database `database`.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/ui/hooks.hpp"

class SoundMarks : public engine::Component, public engine::HookReceiver {
  public:
    std::string database = "SFX";

    bool onHook(std::string_view name, const engine::HookArg& arg) override;
};

#pragma once
// Small steps the HUD's screens share: panels shown at an opacity, labels, the music channel.
#include <string>

#include "audio/music_mixer.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/label.hpp"

namespace hud_panels {

inline void setPanel(const engine::Ref<engine::FadePanel>& panel, bool shown, float alpha) {
    if (!panel) return;
    panel->setOpacity(alpha);
    shown ? panel->show() : panel->hide();
}

inline void setLabel(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

inline MusicPlayer* music1(engine::World& world) {
    return MusicMixer::getMusicPlayer(world, MusicMixer::MUSIC_1);
}

}  // namespace hud_panels

#include "game/sound_bridge.hpp"

// The audio layer has not landed yet: every call is silent until it does.
namespace sound_bridge {

void play(std::string_view, std::string_view) {}
void setVolume(Channel, float, float) {}
void playMusic(Channel, std::string_view, float, float) {}
void stopMusic(Channel, float) {}
void setPitch(Channel, float) {}
engine::SceneObject* host(Channel) { return nullptr; }

}  // namespace sound_bridge

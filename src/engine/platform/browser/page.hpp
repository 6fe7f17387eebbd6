#pragma once
// The web page around the game (browser build only).
#include <utility>

namespace engine {

class World;

// The CSS size of the page's canvas, in CSS pixels (the page sizes it to the screen).
std::pair<int, int> browserCanvasSize();

// Makes the Web Share API the world's share facility.
void useBrowserShare(World& world);
// Makes the page's navigator.vibrate the world's vibration.
void useBrowserVibration(World& world);

}  // namespace engine

#pragma once
// The web page around the game (browser build only).
#include <utility>

namespace engine {

// The CSS size of the page's canvas, in CSS pixels (the page sizes it to the screen).
std::pair<int, int> browserCanvasSize();

// Makes the Web Share API the share facility.
void useBrowserShare();
// Makes the page's navigator.vibrate the device's vibration.
void useBrowserVibration();

}  // namespace engine

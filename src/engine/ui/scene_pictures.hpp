#pragma once
// The pictures and text lines a scene shows on its first frame and the size each is shown at,
// read from its file without starting it: a look-only copy of the scene is built, laid out and
// dropped. A window makes them while the scene before still shows.
#include "engine/render/draw_items.hpp"

#include <string>
#include <vector>

namespace engine {

// Empty for a scene file that is missing or unusable (its load tells why).
SceneLook scenePictures(const std::string& scene);

}  // namespace engine

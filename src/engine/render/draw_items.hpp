#pragma once
// What the canvas is asked to draw: a picture over a rectangle (tinted, maybe partly
// filled) and lines of text in a style. The scene's components describe themselves this way.
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
BREW_ENUM_NAMES(FillMethod, "None", "Horizontal", "Vertical", "Radial")

// Horizontal: Start = from the left; vertical: from the bottom; radial: clockwise from the top.
// End reverses each.
enum class FillOrigin { Start, End };
BREW_ENUM_NAMES(FillOrigin, "Start", "End")

struct PictureDraw {
    const Sprite* sprite = nullptr;  // none or empty: a plain rectangle
    // Who shows it: the size a picture is shown at is remembered per shower.
    std::uint64_t shower = 0;
    Color color;
    Bounds2 rect;  // local coordinates, before the fill cuts it
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fill = 1;
};

// A picture a scene will show, at the size it will be shown in logical pixels (before the
// output's scale): what a window makes ahead of the scene.
struct PictureUse {
    Sprite sprite;
    float width = 0, height = 0;
};

struct TextStyle {
    std::string font;  // a family name; empty: the game's own face
    float fontSize = 48;
    bool bold = true;
    Color color;
    float outlineWidth = 0;
    Color outlineColor;
    Vec2 shadowOffset;
    Color shadowColor;
};

// A line of text a scene will show, and the scale from its label to the logical screen.
struct TextUse {
    TextStyle style;
    std::string text;
    float scale = 1;
};

// What a scene's first frame shows: what a window makes ahead of the scene.
struct SceneLook {
    std::vector<PictureUse> pictures;
    std::vector<TextUse> texts;
};

}  // namespace engine

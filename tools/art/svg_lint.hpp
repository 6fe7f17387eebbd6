#pragma once
#include <string>
#include <vector>

namespace art {

// What the game's SVG rasteriser can show; anything else is reported.
struct SvgSize {
    int width = 0;
    int height = 0;
};

std::vector<std::string> lintSvg(const std::string& text);
SvgSize declaredSize(const std::string& text);

}  // namespace art

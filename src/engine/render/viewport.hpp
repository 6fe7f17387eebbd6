#pragma once
// Where the 1080x1920 logical screen lands in an output of any size: the largest scale
// that fits, centred, bars around it.
#include "engine/core/math.hpp"

#include <optional>

namespace engine {

struct Viewport {
    float x = 0, y = 0, scale = 1;
    float width() const { return 1080.0f * scale; }
    float height() const { return 1920.0f * scale; }
    // World point (y up) to output pixel (y down).
    Vec2 toOutput(Vec2 world) const { return {x + world.x * scale, y + (1920.0f - world.y) * scale}; }
    // Output pixel to world point; nullopt on the bars.
    std::optional<Vec2> toWorld(float px, float py) const;
    static Viewport fit(int outputWidth, int outputHeight);
};

}  // namespace engine

#pragma once
// An RGBA picture in memory, rows from the top: decoded files, captured frames.
#include "engine/core/math.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, row 0 at the top

    bool empty() const { return width <= 0 || height <= 0; }
    // Colour at (x, y) counted from the top-left; transparent black outside.
    Color at(int x, int y) const;
    std::uint8_t alphaAt(int x, int y) const;
};

// The largest picture side decoded, in pixels; beyond it a file counts as damaged.
inline constexpr int kMaxPictureSide = 4096;

// The natural size of a picture file (an SVG's declared size, a PNG's header), or nullopt
// when unreadable. Nothing is decoded.
std::optional<Vec2> imageFileSize(const std::string& file);
// Decodes a picture file; an SVG is rasterised at width x height (0: its natural size). Null
// when a side would pass kMaxPictureSide.
std::optional<Pixels> decodeImageFile(const std::string& file, int width = 0, int height = 0);
// The width and height decodeImageFile asks the decoder for (0, 0 for a PNG's own size), or
// nullopt when it would decode nothing: the file's size unreadable, or a side too large.
std::optional<std::pair<int, int>> decodeRequest(const std::string& file, int width, int height);
// Whether a file is a vector picture (rasterised at the size it is shown).
bool isVectorFile(const std::string& file);
// Writes a PNG; false (after one log line) when the file cannot be written.
bool savePng(const Pixels& pixels, const std::string& file);

}  // namespace engine

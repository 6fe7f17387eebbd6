// Any bytes as a picture file (a PNG when they start like one, else an SVG): measuring it
// never decodes it, and decoding is bounded in size, whatever the file declares.
#include "fuzz_support.hpp"

#include "engine/render/pixels.hpp"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    const bool png = size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0;
    std::string file = fuzz::scratchFile(data, size, png ? ".png" : ".svg");
    auto natural = engine::imageFileSize(file);
    if (natural && !(natural->x > 0 && natural->y > 0)) __builtin_trap();
    // As the renderer asks: at a shown size, and at the picture's own.
    if (auto px = engine::decodeImageFile(file, 64, 64); px && !png && (px->width > 64 || px->height > 64))
        __builtin_trap();
    if (auto px = engine::decodeImageFile(file))
        if (px->width > engine::kMaxPictureSide || px->height > engine::kMaxPictureSide) __builtin_trap();
    return 0;
}

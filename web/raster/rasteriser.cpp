// The program of the page's picture worker (worker.js beside it): rasterises vector pictures
// with the same library and call as the game's own decoder (engine/render/pixels.cpp), off
// the game's thread, from a file's bytes at the size asked for.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

#include <cstdint>
#include <cstring>

extern "C" {

// Rasterises `length` bytes of SVG at width x height (0: its own size). Returns the pixels
// (width, height, then RGBA rows, for raster_free), or null when it cannot be drawn.
EMSCRIPTEN_KEEPALIVE std::int32_t* raster_svg(const char* bytes, int length, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, length);
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    const std::size_t row = static_cast<std::size_t>(s->w) * 4;
    auto* out = static_cast<std::int32_t*>(SDL_malloc(8 + row * s->h));
    if (out) {
        out[0] = s->w, out[1] = s->h;
        auto* dst = reinterpret_cast<std::uint8_t*>(out + 2);
        for (int y = 0; y < s->h; ++y) std::memcpy(dst + row * y, static_cast<std::uint8_t*>(s->pixels) + s->pitch * y, row);
    }
    SDL_FreeSurface(s);
    return out;
}

EMSCRIPTEN_KEEPALIVE void raster_free(void* p) { SDL_free(p); }
}

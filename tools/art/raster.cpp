/*
 * Loads SVG text as ARGB8888 surfaces and offers the drawing steps that sheets and mock-ups are
 * composed from. New surfaces come back in the owning Surface, null when SDL fails. The drawing
 * functions borrow raw pointers and take no ownership.
 */
#include "raster.hpp"

#include <SDL2/SDL_image.h>

namespace art {

Surface rasterise(const std::string& svgText, int width, int height) {
    // SDL reads the string in place, so svgText must stay alive until the close below, which the
    // image loader leaves to us.
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    if (!rw) return nullptr;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    // Normalise the format so blits and saves behave the same for every file.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return Surface(conv);
}

Surface makeCanvas(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 36, 48, 255));
    return Surface(s);
}

void fillChecker(SDL_Surface* dst, const SDL_Rect& area, int cell) {
    Uint32 light = SDL_MapRGBA(dst->format, 205, 205, 210, 255);
    Uint32 dark = SDL_MapRGBA(dst->format, 160, 160, 170, 255);
    for (int y = 0; y < area.h; y += cell) {
        for (int x = 0; x < area.w; x += cell) {
            // Trims the last squares to the area: 252 px in steps of 16 ends with one of 12.
            SDL_Rect r{area.x + x, area.y + y, SDL_min(cell, area.w - x), SDL_min(cell, area.h - y)};
            SDL_FillRect(dst, &r, ((x / cell + y / cell) % 2) ? dark : light);
        }
    }
}

void blitOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &at);
}

}  // namespace art

#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace art {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Rasterises through IMG_LoadSizedSVG_RW, as the game does; 0x0 means natural size.
Surface rasterise(const std::string& svgText, int width, int height);
Surface makeCanvas(int width, int height);
void fillChecker(SDL_Surface* dst, const SDL_Rect& area, int cell);
void blitOver(SDL_Surface* src, SDL_Surface* dst, int x, int y);

}  // namespace art

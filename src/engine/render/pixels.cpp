#include "engine/render/pixels.hpp"

#include "engine/core/log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool isSvg(const std::string& file) {
    return file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

SurfacePtr loadSurface(const std::string& file, int width, int height) {
    SDL_Surface* s = nullptr;
    if (isSvg(file) && width > 0 && height > 0) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            s = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);
        }
    } else {
        s = IMG_Load(file.c_str());
    }
    return SurfacePtr(s, SDL_FreeSurface);
}

}  // namespace

Color Pixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::uint8_t Pixels::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
}

std::optional<Vec2> imageFileSize(const std::string& file) {
    auto s = loadSurface(file, 0, 0);
    if (!s) return std::nullopt;
    return Vec2{static_cast<float>(s->w), static_cast<float>(s->h)};
}

std::optional<Pixels> decodeImageFile(const std::string& file, int width, int height) {
    auto s = loadSurface(file, width, height);
    if (!s) return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Pixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < out.height; ++y) {
        auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        std::copy(row, row + out.width * 4, out.rgba.begin() + static_cast<std::ptrdiff_t>(y) * out.width * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return out;
}

bool savePng(const Pixels& pixels, const std::string& file) {
    if (pixels.empty()) {
        log::error("Screenshot {0}: nothing was drawn", file);
        return false;
    }
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                     pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ABGR8888),
                 SDL_FreeSurface);
    if (!s || IMG_SavePNG(s.get(), file.c_str()) != 0) {
        log::error("Screenshot {0}: cannot write ({1})", file, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine

#include "engine/render/pixels.hpp"

#include "engine/core/log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>
#include <fstream>
#include <memory>

namespace engine {

bool isVectorFile(const std::string& file) {
    return file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr loadSurface(const std::string& file, int width, int height) {
    SDL_Surface* s = nullptr;
    if (isVectorFile(file)) {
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

namespace {

// A length attribute of the root <svg> tag in pixels ("120", "120px", "90pt", "2in"); nullopt
// when absent, relative ("%", "em") or not a positive finite number.
std::optional<float> svgLength(const std::string& tag, const std::string& name) {
    std::size_t at = tag.find(" " + name + "=");
    if (at == std::string::npos) return std::nullopt;
    std::size_t q = at + name.size() + 2;
    if (q >= tag.size()) return std::nullopt;
    char quote = tag[q];
    std::size_t end = tag.find(quote, q + 1);
    if (end == std::string::npos) return std::nullopt;
    std::string v = tag.substr(q + 1, end - q - 1);
    char* rest = nullptr;
    float f = std::strtof(v.c_str(), &rest);
    if (rest == v.c_str() || !(f > 0) || !std::isfinite(f)) return std::nullopt;
    // CSS units at 96 pixels to the inch, as the rasteriser counts them.
    static const std::pair<const char*, float> units[] = {{"", 1},      {"px", 1},        {"pt", 96 / 72.0f},
                                                          {"pc", 16},   {"in", 96},       {"cm", 96 / 2.54f},
                                                          {"mm", 96 / 25.4f}};
    for (auto& [unit, pixels] : units)
        if (std::string_view(rest) == unit) return f * pixels;
    return std::nullopt;
}

// The width and height of a viewBox="x y w h".
std::optional<Vec2> svgViewBox(const std::string& tag) {
    std::size_t at = tag.find(" viewBox=");
    if (at == std::string::npos || at + 10 >= tag.size()) return std::nullopt;
    float v[4];
    const char* p = tag.c_str() + at + 10;
    for (float& x : v) {
        char* next = nullptr;
        x = std::strtof(p, &next);
        if (next == p) return std::nullopt;
        p = next;
        while (*p == ',' || *p == ' ') ++p;
    }
    if (!(v[2] > 0) || !(v[3] > 0) || !std::isfinite(v[2]) || !std::isfinite(v[3])) return std::nullopt;
    return Vec2{v[2], v[3]};
}

// An SVG's declared size without rasterising it: width and height, else its viewBox.
std::optional<Vec2> svgSize(const std::string& file) {
    std::ifstream in(file);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::size_t start = head.find("<svg");
    std::size_t end = start == std::string::npos ? start : head.find('>', start);
    if (end == std::string::npos) return std::nullopt;
    std::string tag = head.substr(start, end - start);
    for (char& c : tag)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    auto w = svgLength(tag, "width"), h = svgLength(tag, "height");
    if (w && h) return Vec2{*w, *h};
    return svgViewBox(tag);
}

// A PNG's size from its header, before anything is decoded.
std::optional<Vec2> pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), h) || std::string_view(reinterpret_cast<char*>(h) + 12, 4) != "IHDR")
        return std::nullopt;
    auto be = [&](int at) { return (std::uint32_t(h[at]) << 24) | (std::uint32_t(h[at + 1]) << 16) | (std::uint32_t(h[at + 2]) << 8) | h[at + 3]; };
    std::uint32_t w = be(16), ht = be(20);
    if (w == 0 || ht == 0 || w > kMaxPictureSide || ht > kMaxPictureSide) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(ht)};
}

}  // namespace

// Never rasterises to learn a size: an SVG declaring 12000pt would take a gigabyte.
std::optional<Vec2> imageFileSize(const std::string& file) {
    if (isVectorFile(file)) return svgSize(file);
    return pngSize(file);
}

std::optional<std::pair<int, int>> decodeRequest(const std::string& file, int width, int height) {
    // A raster has its own size; a vector is drawn at the size asked for, else its own.
    // Either way a side past kMaxPictureSide is not decoded, nor a file whose size cannot
    // be read (SDL_image leaks a parsed SVG that turns out to have no size).
    auto size = imageFileSize(file);
    if (!size) return std::nullopt;
    if (!isVectorFile(file) || width <= 0 || height <= 0) {
        if (size->x > kMaxPictureSide || size->y > kMaxPictureSide) return std::nullopt;
        if (isVectorFile(file)) width = static_cast<int>(std::ceil(size->x)), height = static_cast<int>(std::ceil(size->y));
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
    return std::pair{width, height};
}

std::optional<Pixels> decodeImageFile(const std::string& file, int width, int height) {
    auto asked = decodeRequest(file, width, height);
    if (!asked) return std::nullopt;
    auto rgba = loadSurface(file, asked->first, asked->second);
    if (!rgba) return std::nullopt;
    // Converted only when it is not in our layout already: a copy of a full-screen picture
    // is 8 MB more at once.
    if (rgba->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        if (!rgba) return std::nullopt;
    }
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

namespace {

// An SDL stream that collects what is written to it: SDL_image does not check its writes,
// so the PNG is made in memory and the file written here, where every error is seen.
SDL_RWops* memoryStream(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* c, Sint64, int whence) -> Sint64 {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1);
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(bytes.size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t n) -> size_t {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1);
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

// Writes the whole file or says why not; a half-written file is not left behind.
std::optional<std::string> writeFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return std::string(std::strerror(errno));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    int err = errno;
    ok = std::fclose(f) == 0 && ok;
    if (ok) return std::nullopt;
    if (!err) err = errno;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
    return std::string(std::strerror(err));
}

}  // namespace

bool savePng(const Pixels& pixels, const std::string& file) {
    if (pixels.empty()) {
        log::error("Screenshot {0}: nothing was drawn", file);
        return false;
    }
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                     pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ABGR8888),
                 SDL_FreeSurface);
    std::vector<std::uint8_t> png;
    SDL_RWops* out = memoryStream(png);
    if (!s || !out || IMG_SavePNG_RW(s.get(), out, 1) != 0 || png.empty()) {
        log::error("Screenshot {0}: cannot write ({1})", file, SDL_GetError());
        return false;
    }
    if (auto why = writeFile(file, png)) {
        log::error("Screenshot {0}: cannot write ({1})", file, *why);
        return false;
    }
    return true;
}

}  // namespace engine
